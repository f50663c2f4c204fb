import QtQuick 2.15
import QtMultimedia 5.15

// Starts a page's video again when its start failed. Qt's video sink gives up
// starting its surface while the GUI thread is busy (a page being built on a
// slow cabin); when it has used up a short clip's frames that way, the
// pipeline stops with an error or never ends its loading. A file that cannot
// play fails each time and is left after a few tries.
Timer {
    property QtObject player
    // The source the page wants the player to play; empty for none.
    property string source
    property int starts: 1
    readonly property int attempts: 3

    // Far longer than a file of the cabin takes to load.
    interval: 10000
    running: player !== null && player.status === MediaPlayer.Loading
    onTriggered: failed()

    // A new video: all its tries are left.
    function reset() {
        starts = 1;
    }

    function failed() {
        if (starts >= attempts)
            return;
        starts++;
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
