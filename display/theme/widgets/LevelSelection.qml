import QtQuick 2.15

// Plus and minus ask for the next level up or down without limit: the panel
// decides what it accepts. Holding minus for a second reports a long press
// (panels switch off with it); a second tap within 120 ms is ignored.
LevelSelectionComponent {
    id: levelSelection

    signal levelChanged(int level)
    signal longPressed()

    Timer {
        id: debounceTimer
        interval: 120
    }

    Timer {
        id: longPressTimer
        interval: 1000
        onTriggered: {
            levelSelection.longPressed();
            levelSelection.animation = !levelSelection.animation;
        }
    }

    // Icon out, number in; then icon back, number out.
    SequentialAnimation {
        id: valueFlash
        ParallelAnimation {
            NumberAnimation { target: levelSelection.icon; property: "opacity"; to: 0; duration: 200 }
            NumberAnimation { target: levelSelection.number; property: "opacity"; to: 1; duration: 1500 }
        }
        ParallelAnimation {
            NumberAnimation { target: levelSelection.icon; property: "opacity"; to: 1; duration: 1000 }
            NumberAnimation { target: levelSelection.number; property: "opacity"; to: 0; duration: 200 }
        }
    }

    function step(delta) {
        levelChanged(userValue + delta);
        animation = !animation;
        debounceTimer.start();
    }

    onAnimationChanged: valueFlash.restart()
    onUserValueChanged: animation = !animation

    plusArea.onPressed: {
        if (!debounceTimer.running)
            pressedPlus = true;
    }
    plusArea.onReleased: {
        if (pressedPlus && !debounceTimer.running) {
            pressedPlus = false;
            step(1);
        }
    }
    minusArea.onPressed: {
        if (!debounceTimer.running) {
            pressedMinus = true;
            longPressTimer.start();
        }
    }
    plusArea.onCanceled: pressedPlus = false
    minusArea.onCanceled: {
        pressedMinus = false;
        longPressTimer.stop();
    }
    minusArea.onReleased: {
        if (pressedMinus && !debounceTimer.running) {
            pressedMinus = false;
            longPressTimer.stop();
            step(-1);
        }
    }
}
