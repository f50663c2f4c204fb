import QtQuick 2.15

// A framed text button; disabled it is dimmed and takes no tap.
Rectangle {
    id: form

    property alias text: label.text
    property real disabledOpacity: 0.5
    property alias touchArea: touchArea

    width: Math.max(140, label.implicitWidth + 30)
    height: 40
    radius: 5
    color: touchArea.pressed ? "#fec900" : "#ffffff"
    border.color: "#fec900"
    border.width: 2
    opacity: enabled ? 1 : disabledOpacity

    Text {
        id: label
        anchors.centerIn: parent
        color: "#444748"
        font.family: "Futura Bk BT"
        font.pixelSize: 18
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
    }
}
