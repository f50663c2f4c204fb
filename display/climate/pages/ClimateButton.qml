import QtQuick 2.15

// Reports a tap; the panel marks the button active from the handler's answer.
ClimateButtonForm {
    signal clicked()

    touchArea.onClicked: clicked()
}
