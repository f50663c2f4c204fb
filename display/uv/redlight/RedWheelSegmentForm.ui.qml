import QtQuick 2.15

// One programme of a wheel: its outline turned to its place round the
// wheel's centre, the icon and text upright inside it.
Item {
    id: form

    property Component part
    property real turn: 0
    property real distance: 0
    property real centreX: 0
    property real centreY: 0
    property bool selected: false
    property string iconSource
    property string text

    property alias shape: shape
    readonly property color fill: selected ? colorHandler.baseActive : colorHandler.baseInactive

    x: centreX + distance * Math.sin(turn * Math.PI / 180) - width / 2
    y: centreY - distance * Math.cos(turn * Math.PI / 180) - height / 2
    rotation: turn

    Loader {
        id: shape
        anchors.fill: parent
        sourceComponent: form.part
    }

    Binding {
        target: shape.item
        property: "fillColor"
        value: form.fill
    }

    Binding {
        target: shape.item
        property: "strokeColor"
        value: form.fill
    }

    Column {
        anchors.centerIn: parent
        rotation: -form.turn
        spacing: 4

        LumeImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            source: form.iconSource
            color: form.selected ? colorHandler.textActive : colorHandler.textInactive
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            font.family: "Futura Bk BT"
            font.pixelSize: 22
            color: form.selected ? colorHandler.textActive : colorHandler.textInactive
            text: form.text
        }
    }
}
