import QtQuick 2.15

// Reports a tap; the panel marks the tile active from the handler's answer.
AudioTileForm {
    signal clicked()

    touchArea.onClicked: clicked()
}
