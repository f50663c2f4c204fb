import QtQuick 2.15

// Three dots near the bottom of an area that opens the service choice.
Item {
    id: form

    property alias logoMouseArea: logoMouseArea

    width: 120
    height: 80

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 15 - 7
        spacing: 6

        Repeater {
            model: 3

            Rectangle {
                width: 14
                height: 14
                radius: 7
                color: colorHandler.borderInactive
            }
        }
    }

    MouseArea {
        id: logoMouseArea
        objectName: "logoMouseArea"
        anchors.fill: parent
    }
}
