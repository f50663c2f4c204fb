import QtQuick 2.15

// A caption of the USB file list, at the bottom of its line.
Text {
    anchors.bottom: parent.bottom
    font.family: "Futura Bk BT"
    font.pixelSize: 20
    color: "#444748"
}
