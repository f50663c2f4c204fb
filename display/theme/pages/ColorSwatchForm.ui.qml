import QtQuick 2.15

// A colour in a rectangle with round corners and an accent outline.
Rectangle {
    property alias touchArea: touchArea

    width: 80
    height: 40
    radius: 8
    border.color: "#fec900"
    border.width: 2

    MouseArea {
        id: touchArea
        anchors.fill: parent
    }
}
