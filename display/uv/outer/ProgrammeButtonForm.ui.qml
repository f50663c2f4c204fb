import QtQuick 2.15

// One of the three UV programmes, marked while the cabin runs it.
Rectangle {
    id: form

    property int programme
    property string text
    property int fontSize: 30
    readonly property bool selected: sunshineHandler.intensity === programme

    property alias touchArea: touchArea

    radius: 10
    color: selected ? colorHandler.baseActive : colorHandler.baseInactive

    Text {
        anchors.centerIn: parent
        font.family: "Futura Bk BT"
        font.pixelSize: form.fontSize
        color: form.selected ? colorHandler.textActive : colorHandler.textInactive
        text: form.text
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
    }
}
