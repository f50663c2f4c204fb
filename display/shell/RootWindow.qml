import QtQuick 2.15
import QtQuick.Window 2.15

// The display's only window: black, with the faces every page uses and the
// keepalive that tells centrald this display is alive. The root documents
// give its fixed size.
Window {
    id: window

    property int keepaliveInterval: 1000

    // Re-emitted start and stop requests of the main pages; the tanning
    // handler connects them to its start and stop.
    signal startRequested()
    signal stopRequested()

    visible: true
    color: "#000000"

    FontLoader {
        source: "qrc:/FuturaBook.ttf"
    }
    FontLoader {
        source: "file:///usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    }

    Timer {
        interval: window.keepaliveInterval
        running: true
        repeat: true
        onTriggered: plainActivityFilter.sendFrontendKeepalive()
    }
}
