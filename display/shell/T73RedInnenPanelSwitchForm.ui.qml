import QtQuick 2.15

// The panels of the main page, one shown at a time.
Item {
    id: form

    readonly property var panels: [light, air, music]

    property alias air: air
    property alias light: light
    property alias music: music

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

    T73Music {
        id: music
        objectName: "music"
        anchors.fill: parent
        visible: false
    }
}
