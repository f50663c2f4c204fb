import QtQuick 2.15

// A status row: icon and label, the value with its unit hint and an
// optional round indicator; "N/A", dimmed, where the cabin has no such part.
Item {
    id: form

    property string label
    property string icon
    property bool available: true
    property string value
    property string unit
    property bool indicator: false
    property color indicatorColor: "#00ff00"

    width: parent ? parent.width : 720
    height: 56

    LumeImage {
        id: iconImage
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        source: form.icon
        color: "#444748"
    }

    Text {
        objectName: "statusLabel"
        anchors.left: iconImage.right
        anchors.leftMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        opacity: form.available ? 1 : 0.5
        text: form.label
        color: "#444748"
        font.family: "Futura Bk BT"
        font.pixelSize: 18
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Text {
            objectName: "statusValue"
            anchors.verticalCenter: parent.verticalCenter
            visible: form.value !== "" || !form.available
            opacity: form.available ? 1 : 0.5
            text: form.available ? form.value : "N/A"
            color: "#000000"
            font.family: "Futura Bk BT"
            font.pixelSize: 18
        }
        Text {
            objectName: "statusUnit"
            anchors.verticalCenter: parent.verticalCenter
            visible: form.available && form.unit !== ""
            text: form.unit
            color: "#aaaaaa"
            font.family: "Futura Bk BT"
            font.pixelSize: 16
        }
        Rectangle {
            objectName: "statusIndicator"
            anchors.verticalCenter: parent.verticalCenter
            visible: form.indicator
            width: 24
            height: 24
            radius: 12
            color: form.indicatorColor
        }
    }
}
