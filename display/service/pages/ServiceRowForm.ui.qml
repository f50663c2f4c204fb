import QtQuick 2.15

// A label on the left; a value, its unit hint and the row's controls on the
// right. Values come from centrald and are shown as plain text.
Item {
    id: form

    property alias label: labelText.text
    property alias value: valueText.text
    property alias unit: unitText.text
    property bool dimmed: false
    default property alias controls: controlsRow.data

    width: parent ? parent.width : 720
    height: 50

    Text {
        id: labelText
        objectName: "rowLabel"
        anchors.verticalCenter: parent.verticalCenter
        width: form.width - controlsRow.width - valueText.width - unitText.width - 30
        elide: Text.ElideRight
        opacity: form.dimmed ? 0.5 : 1
        color: "#444748"
        font.family: "Futura Bk BT"
        font.pixelSize: 18
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Text {
            id: valueText
            objectName: "rowValue"
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            textFormat: Text.PlainText
            opacity: form.dimmed ? 0.5 : 1
            color: "#000000"
            font.family: "Futura Bk BT"
            font.pixelSize: 18
        }

        Text {
            id: unitText
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            color: "#aaaaaa"
            font.family: "Futura Bk BT"
            font.pixelSize: 16
        }

        Row {
            id: controlsRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
        }
    }
}
