import QtQuick 2.15

// Reports a tap unless toggled or disabled, and a one-second hold unless
// disabled; the panel sets "toggled" from the handler's answer.
IconButtonComponent {
    id: iconButton

    signal buttonClicked()
    signal buttonLongClicked()

    Timer {
        id: longPressTimer
        interval: 1000
        onTriggered: {
            if (!iconButton.disabled)
                iconButton.buttonLongClicked();
        }
    }

    touchArea.onPressed: longPressTimer.start()
    touchArea.onReleased: {
        longPressTimer.stop();
        if ((iconButton.state === "" || iconButton.state === "inactive") && !iconButton.disabled)
            buttonClicked();
    }
    touchArea.onCanceled: longPressTimer.stop()
}
