import QtQuick 2.15
import QtMultimedia 5.15
import "Video.js" as Video

// The host picks a clip by side-bar button; a button without a clip leaves
// the tile as it was, stopped.
CenterVideoForm {
    id: tile

    property string clipSource
    property string clipCaption
    readonly property string videoPrefix: Video.clipDirectory(eventHandlerManager) || "file:///"

    function changeSource(side, id) {
        player.stop();
        var clip = Video.clip(eventHandlerManager, side, id);
        if (!clip) {
            console.log("no video source for id: " + id);
            return;
        }
        poster.source = videoPrefix + Video.posterFile(clip);
        var source = videoPlaylistHandler.pipelineSource(videoPlaylistHandler.gstPipeline,
                                                         [videoPrefix, Video.clipFile(clip)]);
        // Before the loading, whose handlers may block the GUI thread.
        startWatch.reset();
        // An unchanged source reports no loading again.
        if (source === clipSource)
            player.play();
        else
            player.source = clipSource = source;
        clipCaption = clip.caption;
    }

    function changeSourceLeft(id) {
        changeSource("left", id);
    }

    function changeSourceRight(id) {
        changeSource("right", id);
    }

    // A binding, so that the caption follows the language.
    captionText.text: clipCaption === "" ? "" : qsTranslate("CenterVideo", clipCaption)

    player.onStatusChanged: {
        if (player.status === MediaPlayer.Loaded)
            player.play();
    }
    player.onError: {
        console.log("CenterVideo Error: " + player.errorString);
        startWatch.failed();
    }

    StartWatch {
        id: startWatch
        player: tile.player
        source: tile.clipSource
    }

    Component.onCompleted: {
        if (!Video.clipDirectory(eventHandlerManager))
            console.warn("Video prefix for application is unknown");
        changeSourceLeft(sunshineHandler.daliTubesAvailable ? 0 : 1);
    }
}
