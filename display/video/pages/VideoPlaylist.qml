import QtQuick 2.15
import QtMultimedia 5.15
import "Writes.js" as Writes

// Plays the start playlist before a session and the end playlist after it
// while the user leaves the display alone; the root shows and hides it.
VideoPlaylistForm {
    id: page

    // Whether the root shows this page for the cabin's display kind: only
    // then is it asked for and does centrald hear that it plays.
    property bool showable: false

    property var paths: []
    property int index: 0
    // The player's last source.
    property string videoSource
    property bool endListLoaded: false
    property bool lastPostTanning: false
    // Whether centrald was told that the playlist plays.
    property bool playingReported: false

    signal videoPlaylistRequested()
    signal closeRequested()

    function load(list) {
        var loaded = [];
        list.forEach(function (name) {
            if (name === "")
                return;
            var url = videoPlaylistHandler.mediaUrl(name);
            if (url === "")
                console.log("VideoPlaylist: no file for the name " + name);
            else
                loaded.push(url);
        });
        paths = loaded;
        // A shorter list must not leave the index past its end; the modulo
        // keeps the step after it where it would have been.
        index = loaded.length > 0 ? index % loaded.length : 0;
    }

    // The player has media (also media it cannot play) or a picture shows.
    function showing() {
        return (player.status !== MediaPlayer.NoMedia && player.status !== MediaPlayer.UnknownStatus)
                || picture.visible;
    }

    function next(first) {
        if (paths.length === 0)
            return;
        if (!first && paths.length !== 1)
            index = (index + 1) % paths.length;
        var url = paths[index];
        if (videoPlaylistHandler.isPicture(url)) {
            videoOutput.visible = false;
            picture.source = url;
            picture.visible = true;
            (endListLoaded ? endTimer : startTimer).start();
            return;
        }
        picture.visible = false;
        startWatch.reset();
        var source = videoPlaylistHandler.pipelineSource(videoPlaylistHandler.gstFullscreenPipeline, [url]);
        // The video the player had last (a one-video list, the same video at
        // another place, a list reordered under it) is loaded anew: an
        // unchanged source reports no loading, and the player's own restart
        // of an ended pipeline now and then never plays through, which left
        // the list on that video for good.
        if (source === videoSource)
            player.source = "";
        player.source = videoSource = source;
    }

    function play() {
        player.play();
        videoOutput.visible = true;
    }

    function stopAll() {
        startTimer.stop();
        endTimer.stop();
        player.source = videoSource = "";
        player.stop();
        picture.visible = false;
        videoOutput.visible = false;
        index = 0;
    }

    // Stops whatever shows, also when centrald refuses to hear it; centrald
    // is told when it was told of the start.
    function stopPlaying() {
        let refused = null;
        if (playingReported) {
            playingReported = false;
            refused = Writes.tried(() => videoPlaylistHandler.videoPlaying = false);
        }
        stopAll();
        Writes.raise(refused);
    }

    function listWanted() {
        return tanningHandler.postTanning ? videoMenuHandler.playOnEnd : videoMenuHandler.playOnStart;
    }

    // Whatever hides the page (a session, an error, a menu) ends the playing.
    onVisibleChanged: {
        if (!visible)
            stopPlaying();
    }

    startTimer.onTriggered: next(false)
    endTimer.onTriggered: next(false)

    player.onStatusChanged: {
        if (!visible)
            return;
        if (player.status === MediaPlayer.Loaded)
            play();
        else if (player.status === MediaPlayer.EndOfMedia)
            next(false);
    }
    player.onError: {
        console.log("VideoPlaylist Error: " + player.errorString);
        startWatch.failed();
    }

    StartWatch {
        id: startWatch
        player: page.player
        source: page.visible ? page.videoSource : ""
    }

    Connections {
        target: videoMenuHandler
        function onPlaylistStartChanged(list) { page.load(list); }
        function onPlaylistEndChanged(list) {
            if (tanningHandler.postTanning)
                page.load(list);
        }
    }

    Connections {
        target: videoPlaylistHandler
        function onInactiveChanged(inactive) {
            if (inactive && page.showing()) {
                console.log("video is already playing");
            } else if (inactive && page.paths.length > 0 && page.listWanted()) {
                if (!page.showable)
                    return;
                page.videoPlaylistRequested();
                // Plays also when centrald refuses to hear it; its stop is
                // told all the same.
                page.playingReported = true;
                const refused = Writes.tried(() => videoPlaylistHandler.videoPlaying = true);
                page.next(true);
                Writes.raise(refused);
            } else if (page.showing()) {
                page.closeRequested();
                page.stopPlaying();
            }
        }
    }

    Connections {
        target: tanningHandler
        function onPostTanningChanged(postTanning) {
            if (postTanning === page.lastPostTanning)
                return;
            page.lastPostTanning = postTanning;
            page.stopAll();
            page.playingReported = false;
            const refused = page.showable ? Writes.tried(() => videoPlaylistHandler.videoPlaying = false) : null;
            if (!configMenuHandler.active && !configMenuHandler.otherActive)
                page.closeRequested();
            page.endListLoaded = postTanning && videoMenuHandler.playOnEnd;
            page.load(page.endListLoaded ? videoMenuHandler.playlistEnd : videoMenuHandler.playlistStart);
            Writes.raise(refused);
        }
    }

    Component.onCompleted: load(videoMenuHandler.playlistStart)
}
