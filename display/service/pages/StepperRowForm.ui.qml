import QtQuick 2.15

// A label on the left; minus, the value, plus and the unit hint on the
// right. The value comes from centrald and is shown as plain text. Dimmed,
// the row is drawn at half opacity and its buttons take no touch.
Item {
    id: form

    property alias label: labelText.text
    property alias value: valueText.text
    property alias unit: unitText.text
    property alias minusButton: minusButton
    property alias plusButton: plusButton
    property alias minusArea: minusArea
    property alias plusArea: plusArea
    property bool dimmed: false

    width: parent ? parent.width : 720
    height: 50

    Text {
        id: labelText
        objectName: "rowLabel"
        anchors.verticalCenter: parent.verticalCenter
        width: form.width - controls.width - 20
        elide: Text.ElideRight
        opacity: form.dimmed ? 0.5 : 1
        color: "#444748"
        font.family: "Futura Bk BT"
        font.pixelSize: 18
    }

    Row {
        id: controls
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        opacity: form.dimmed ? 0.5 : 1
        spacing: 10

        Image {
            id: minusButton
            width: 60
            height: 40
            sourceSize.width: 60
            sourceSize.height: 40
            source: "qrc:/icons/servicemenu/minus_config.svg"

            MouseArea {
                id: minusArea
                anchors.fill: parent
                enabled: !form.dimmed
            }
        }

        Text {
            id: valueText
            objectName: "rowValue"
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: "#000000"
            font.family: "Futura Bk BT"
            font.pixelSize: 18
        }

        Image {
            id: plusButton
            width: 60
            height: 40
            sourceSize.width: 60
            sourceSize.height: 40
            source: "qrc:/icons/servicemenu/plus_config.svg"

            MouseArea {
                id: plusArea
                anchors.fill: parent
                enabled: !form.dimmed
            }
        }

        Text {
            id: unitText
            anchors.verticalCenter: parent.verticalCenter
            width: 70
            color: "#aaaaaa"
            font.family: "Futura Bk BT"
            font.pixelSize: 16
        }
    }
}
