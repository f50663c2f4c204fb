import QtQuick 2.15

// An on/off switch that shows `checked`; disabled it is dimmed and inert.
Rectangle {
    id: form

    property bool checked: false
    property alias touchArea: touchArea

    width: 80
    height: 40
    radius: 20
    color: checked ? "#fec900" : "#cccccc"
    opacity: enabled ? 1 : 0.5

    Rectangle {
        objectName: "knob"
        x: form.checked ? form.width - width - 4 : 4
        y: 4
        width: 32
        height: 32
        radius: 16
        color: "#ffffff"
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
    }
}
