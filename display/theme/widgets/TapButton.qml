import QtQuick 2.15

// A tap anywhere on the tile asks for it; the panel sets `selected`.
TapButtonForm {
    signal clicked()

    touchArea.onClicked: clicked()
}
