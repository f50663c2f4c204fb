import QtQuick 2.15

// Types its label on release, at most once per 120 ms. Held, a shift key
// reports a hold and a backspace key repeats every 50 ms until released.
ScreenKeyboardKeyForm {
    id: key

    property bool shiftkey: false
    property bool backspacekey: false
    property bool holding: false

    signal pressed(string c)
    signal hold(string c)

    Timer {
        id: debounce
        interval: 120
    }

    Timer {
        id: repeater
        interval: 50
        repeat: true
        onTriggered: {
            if (key.holding)
                key.pressed(key.text.text);
            else
                stop();
        }
    }

    touchArea.onPressed: down = true
    // A touch taken away mid-hold never sees its release.
    touchArea.onCanceled: {
        down = false;
        holding = false;
    }
    touchArea.onReleased: {
        down = false;
        if (holding && (shiftkey || backspacekey)) {
            holding = false;
            return;
        }
        if (!debounce.running) {
            pressed(text.text);
            debounce.start();
        }
    }
    touchArea.onPressAndHold: {
        if (debounce.running)
            return;
        if (shiftkey) {
            holding = true;
            hold(text.text);
        } else if (backspacekey) {
            holding = true;
            pressed(text.text);
            repeater.start();
        }
        debounce.start();
    }
}
