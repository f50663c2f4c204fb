import QtQuick 2.15
import QtMultimedia 5.15

// The clip comes from the feature tile's media directory through the tile
// pipeline; it plays only while the dialog shows.
SensorModalForm {
    id: modal

    readonly property bool outer: eventHandlerManager.application === eventHandlerManager.APPLICATION_AUSSEN
                                  || eventHandlerManager.application === eventHandlerManager.APPLICATION_T73AUSSEN
                                  || eventHandlerManager.application === eventHandlerManager.APPLICATION_T73REDAUSSEN

    function mediaDirectory() {
        if (outer)
            return "file:///opt/Outerscreen/video/";
        console.warn("Video prefix for application is unknown");
        return "file:///";
    }

    onVisibleChanged: {
        if (visible)
            player.source = videoPlaylistHandler.pipelineSource(videoPlaylistHandler.gstPipeline,
                                                                [mediaDirectory(), "sensor.webm"]);
        else
            player.source = "";
    }

    player.onStatusChanged: {
        if (player.status === MediaPlayer.Loaded)
            player.play();
    }

    backArea.onClicked: tanningHandler.sensorRequest = false
}
