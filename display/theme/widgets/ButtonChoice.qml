import QtQuick 2.15

// A tap on a choice asks for it, a tap on the selected choice asks for none
// (0); holding a choice for a second also reports a long click. The panel
// sets the state from the handler's answer.
ButtonChoiceComponent {
    id: buttonChoice

    signal choiceClicked(int num)
    signal choiceLongClicked(int num)

    // The enabled choice under y (1 to 4), or 0 for a gap or a dimmed choice.
    function choiceAt(y) {
        var slot = buttonChoice.choiceHeight + 10;
        var index = Math.floor(y / slot);
        if (index < 0 || index >= buttonChoice.shownChoices || y - index * slot > buttonChoice.choiceHeight)
            return 0;
        return buttonChoice.choiceEnabled[index] ? index + 1 : 0;
    }

    QtObject {
        id: touch
        property int choice: 0
    }

    Timer {
        id: longPressTimer
        interval: 1000
        onTriggered: buttonChoice.choiceLongClicked(touch.choice)
    }

    touchArea.onPressed: {
        touch.choice = choiceAt(mouse.y);
        mouse.accepted = touch.choice !== 0;
        if (mouse.accepted)
            longPressTimer.start();
    }
    touchArea.onReleased: {
        longPressTimer.stop();
        choiceClicked(buttonChoice.state === "selected" + touch.choice ? 0 : touch.choice);
    }
    touchArea.onCanceled: longPressTimer.stop()
}
