import QtQuick 2.15

// The panels of the main page, one shown at a time.
Item {
    id: form

    readonly property var panels: [light, lightEu, music, air, voice]
    // Panels that play a clip of their own while shown.
    readonly property var videoPanels: [air, music, voice]

    property alias air: air
    property alias light: light
    property alias lightEu: lightEu
    property alias music: music
    property alias voice: voice

    AussenAudio {
        id: music
        objectName: "music"
        anchors.fill: parent
        visible: false
    }

    AussenAir {
        id: air
        objectName: "air"
        anchors.fill: parent
        visible: false
    }

    T73RedAussenLight {
        id: light
        objectName: "light"
        anchors.fill: parent
        visible: false
    }

    T73RedEUAussenLight {
        id: lightEu
        objectName: "lightEu"
        anchors.fill: parent
        visible: false
    }

    AussenVoice {
        id: voice
        objectName: "voice"
        anchors.fill: parent
        visible: false
    }
}
