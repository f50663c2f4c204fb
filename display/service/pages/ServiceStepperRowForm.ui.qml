import QtQuick 2.15

// A row whose value is stepped with minus and plus; dimmed, the label, the
// value and both buttons are drawn at half opacity and do not react.
ServiceRow {
    id: form

    property int count: 0

    property alias minusArea: minusArea
    property alias plusArea: plusArea

    MouseArea {
        id: minusArea
        objectName: form.objectName + "Minus"
        width: 40
        height: 40
        enabled: !form.dimmed
        opacity: form.dimmed ? 0.5 : 1

        Image {
            anchors.fill: parent
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/icons/servicemenu/minus_config.svg"
        }
    }

    Text {
        objectName: form.objectName + "Value"
        anchors.verticalCenter: parent.verticalCenter
        width: 50
        horizontalAlignment: Text.AlignHCenter
        opacity: form.dimmed ? 0.5 : 1
        color: "#000000"
        font.family: "Futura Bk BT"
        font.pixelSize: 18
        text: form.count
    }

    MouseArea {
        id: plusArea
        objectName: form.objectName + "Plus"
        width: 40
        height: 40
        enabled: !form.dimmed
        opacity: form.dimmed ? 0.5 : 1

        Image {
            anchors.fill: parent
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/icons/servicemenu/plus_config.svg"
        }
    }
}
