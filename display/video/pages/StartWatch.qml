import QtQuick 2.15
import QtMultimedia 5.15

// Starts a page's video again when its start failed. Qt's video sink gives up
// starting its surface while the GUI thread is busy (a page being built on a
// slow cabin); when it has used up a short clip's frames that way, the
// pipeline stops with an error or never ends its loading. Such a start says
// nothing about the file and is made again without using up one of its
// tries, a few times at most; a file that cannot play fails while the GUI
// thread answers, and is left after a few such tries.
QtObject {
    id: watch

    property QtObject player
    // The source the page wants the player to play; empty for none.
    property string source
    property int starts: 1
    readonly property int attempts: 3
    // Failed starts made again after a stall, for this source. Bounded too: on
    // a GUI thread that stalls at every load a file that cannot play would
    // otherwise be started for ever.
    property int excused: 0
    readonly property int excuses: 6

    // How long Qt's video sink waits for the GUI thread before it gives up.
    readonly property int sinkWait: 1000
    // When the GUI thread last came back after not answering that long, in
    // the clock of Date.now(); 0 for never.
    property real stalledUntil: 0

    // A start was asked for and the player does not play yet. The pages ask
    // before they set the player's source, so the start is pending before the
    // loading's handlers can block the thread.
    property bool pending: false
    readonly property bool playing: player !== null && player.status === MediaPlayer.Buffered
                                    && player.playbackState === MediaPlayer.PlayingState

    onPlayingChanged: {
        if (playing)
            pending = false;
    }
    onSourceChanged: {
        if (source === "")
            pending = false;
    }

    property Timer loadLimit: Timer {
        // Far longer than a file of the cabin takes to load.
        interval: 10000
        running: watch.player !== null && watch.player.status === MediaPlayer.Loading
        onTriggered: watch.failed()
    }

    // Beats on the GUI thread only while a start is pending, so that a
    // playing or hidden video costs no wake-ups: a beat that comes late by
    // the sink's wait shows the thread did not answer.
    property Timer beat: Timer {
        property real last: 0

        interval: 250
        repeat: true
        running: watch.pending && watch.source !== ""
        onRunningChanged: last = Date.now()
        onTriggered: {
            listen();
            // A start asked for while the player played on: no change of
            // playing tells that it is over.
            if (watch.playing)
                watch.pending = false;
        }

        function listen() {
            const now = Date.now();
            if (now - last >= interval + watch.sinkWait)
                watch.stalledUntil = now;
            last = now;
        }
    }

    // A new video: all its tries are left; called before the player's source
    // is set.
    function reset() {
        starts = 1;
        excused = 0;
        pending = true;
    }

    // No start lasts longer than the load limit, so a stall within it fell
    // into the start that failed. A stall excuses one failure.
    function stalledDuringStart() {
        if (beat.running)
            beat.listen();
        const stalled = stalledUntil > 0 && Date.now() - stalledUntil <= loadLimit.interval;
        stalledUntil = 0;
        return stalled;
    }

    function failed() {
        const stalled = stalledDuringStart();
        pending = false;
        if (stalled && excused < excuses) {
            excused++;
        } else {
            if (starts >= attempts)
                return;
            starts++;
        }
        Qt.callLater(startAgain, source);
    }

    // Unless the page wants another video meanwhile, or none.
    function startAgain(wanted) {
        if (wanted === "" || wanted !== source)
            return;
        pending = true;
        player.source = "";
        player.source = wanted;
    }
}
