import QtQuick 2.15

// Acts only after the button was held for two seconds: a press restarts
// the timer, a release stops it, and a touch the scrolling takes over
// counts as a release.
HoldRowForm {
    id: row

    property alias holdTimer: holdTimer

    signal activated()

    Timer {
        id: holdTimer
        interval: 2000
        onTriggered: row.activated()
    }

    button.onPressed: holdTimer.restart()
    button.onReleased: holdTimer.stop()
}
