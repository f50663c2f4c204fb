import QtQuick 2.15

// Pressing (re)starts the two-second hold, releasing cancels it; `activated`
// comes once when the hold is complete.
HoldButtonForm {
    id: holdButton

    signal activated()

    property alias holdTimer: holdTimer

    mouseArea.onPressed: holdTimer.restart()
    mouseArea.onReleased: holdTimer.stop()
    mouseArea.onCanceled: holdTimer.stop()

    Timer {
        id: holdTimer
        interval: 2000
        onTriggered: holdButton.activated()
    }
}
