import QtQuick 2.15
import QtMultimedia 5.15

// Starts a page's video again when its start failed. Qt's video sink gives up
// starting its surface while the GUI thread is busy (a page being built on a
// slow cabin); when it has used up a short clip's frames that way, the
// pipeline stops with an error or never ends its loading. Such a start says
// nothing about the file and is always made again; a file that cannot play
// fails while the GUI thread answers, and is left after a few such tries.
QtObject {
    id: watch

    property QtObject player
    // The source the page wants the player to play; empty for none.
    property string source
    property int starts: 1
    readonly property int attempts: 3

    // How long Qt's video sink waits for the GUI thread before it gives up.
    readonly property int sinkWait: 1000
    // When the GUI thread last came back after not answering that long, in
    // the clock of Date.now(); 0 for never.
    property real stalledUntil: 0

    property Timer loadLimit: Timer {
        // Far longer than a file of the cabin takes to load.
        interval: 10000
        running: watch.player !== null && watch.player.status === MediaPlayer.Loading
        onTriggered: watch.failed()
    }

    // Beats on the GUI thread as long as the page wants a video: a beat that
    // comes late by the sink's wait shows the thread did not answer. It runs
    // before and beside the player's loading, so a stall at its very start is
    // seen as well.
    property Timer beat: Timer {
        property real last: 0

        interval: 250
        repeat: true
        running: watch.source !== ""
        onRunningChanged: last = Date.now()
        onTriggered: listen()

        function listen() {
            const now = Date.now();
            if (now - last >= interval + watch.sinkWait)
                watch.stalledUntil = now;
            last = now;
        }
    }

    // A new video: all its tries are left.
    function reset() {
        starts = 1;
    }

    // No start lasts longer than the load limit, so a stall within it fell
    // into the start that failed. A stall excuses one failure: a file that
    // cannot play is not started again and again after it.
    function stalledDuringStart() {
        if (beat.running)
            beat.listen();
        const stalled = stalledUntil > 0 && Date.now() - stalledUntil <= loadLimit.interval;
        stalledUntil = 0;
        return stalled;
    }

    function failed() {
        if (!stalledDuringStart()) {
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
        player.source = "";
        player.source = wanted;
    }
}
