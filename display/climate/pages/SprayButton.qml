import QtQuick 2.15

// Reports a tap; the panel starts the single spray cycle.
SprayButtonForm {
    signal clicked()

    touchArea.onClicked: clicked()
}
