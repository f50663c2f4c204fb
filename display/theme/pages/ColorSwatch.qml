import QtQuick 2.15

// Reports a tap; the panel opens the colour picker for it.
ColorSwatchForm {
    signal clicked()

    touchArea.onClicked: clicked()
}
