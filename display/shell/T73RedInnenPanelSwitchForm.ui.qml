import QtQuick 2.15

// The panels of the main page, one shown at a time.
Item {
    id: form

    readonly property var panels: [air, light]

    property alias air: air
    property alias light: light

    T73Air {
        id: air
        objectName: "air"
        anchors.fill: parent
        visible: false
    }

    T73RedInnenLight {
        id: light
        objectName: "light"
        anchors.fill: parent
        visible: false
    }
}
