import QtQuick 2.15

// An icon in a framed square, with an optional label beside it.
Row {
    id: form

    property alias source: icon.source
    property alias label: labelText.text
    property alias touchArea: touchArea

    spacing: 10
    height: 44

    Rectangle {
        width: 44
        height: 44
        radius: 5
        color: touchArea.pressed ? "#fec900" : "#ffffff"
        border.color: "#fec900"
        border.width: 2

        Image {
            id: icon
            anchors.fill: parent
            anchors.margins: 8
            sourceSize.width: 28
            sourceSize.height: 28
        }

        MouseArea {
            id: touchArea
            anchors.fill: parent
        }
    }

    Text {
        id: labelText
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        color: "#444748"
        font.family: "Futura Bk BT"
        font.pixelSize: 18
    }
}
