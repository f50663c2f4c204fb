import QtQuick 2.15

// One share of the light: its caption over the scale picture, a bar
// filling the share, a small and a large icon at the ends.
Item {
    id: form

    property string caption
    property real value: 0.5
    property color barColor
    property string smallIcon
    property string largeIcon

    height: 46

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        font.family: "Futura Bk BT"
        font.pixelSize: 24
        color: colorHandler.textInactive
        text: form.caption
    }

    Image {
        id: scale
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 190
        anchors.rightMargin: 190
        height: 18
        source: "qrc:/icons/t73aussen/infoscale.png"

        Rectangle {
            objectName: "bar"
            x: 2
            y: 3
            width: form.value * (scale.width - 4)
            height: scale.height - 6
            radius: 5
            color: form.barColor
        }

        Image {
            anchors.right: parent.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: form.smallIcon
        }

        Image {
            anchors.left: parent.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            source: form.largeIcon
        }
    }
}
