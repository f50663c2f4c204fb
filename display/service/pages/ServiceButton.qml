import QtQuick 2.15

// Reports a tap; the panel decides what it does.
ServiceButtonForm {
    signal clicked()

    touchArea.onClicked: clicked()
}
