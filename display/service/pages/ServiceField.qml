import QtQuick 2.15

// Reports a tap; the panel opens the keyboard for it.
ServiceFieldForm {
    signal clicked()

    touchArea.onClicked: clicked()
}
