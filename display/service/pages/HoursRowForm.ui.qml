import QtQuick 2.15

// A white rounded row of the operating-hours panel: label, unit hint and the
// row's value items; a row with a reset button shows the hold hint under it.
Rectangle {
    id: form

    property alias label: labelText.text
    property string unit: qsTr("[Std.]")
    default property alias items: itemRow.data
    readonly property bool resettable: itemRow.children.length > 1

    width: parent ? parent.width : 760
    height: resettable ? 100 : 64
    radius: 10
    color: "#ffffff"

    Text {
        id: labelText
        x: 20
        y: 20
        color: "#444748"
        font.family: "Futura Bk BT"
        font.pixelSize: 20
    }
    Text {
        x: Math.min(form.width * 0.35, itemRow.x - width - 20)
        y: 22
        visible: form.unit !== ""
        text: form.unit
        color: "#aaaaaa"
        font.family: "Futura Bk BT"
        font.pixelSize: 16
    }
    Row {
        id: itemRow
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 12
        height: 40
        spacing: 20
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 66
        visible: form.resettable
        text: qsTr("Zum Aktivieren 2s halten")
        color: "#aaaaaa"
        font.family: "Futura Bk BT"
        font.pixelSize: 14
    }
}
