import QtQuick 2.15

// The panels of the main page, one shown at a time.
Item {
    id: form

    readonly property var panels: [sunshine, select, ravelle, music, air, aqua, voice]
    // Panels that play a clip of their own while shown.
    readonly property var videoPanels: [air, music, aqua, voice]

    property alias air: air
    property alias aqua: aqua
    property alias music: music
    property alias ravelle: ravelle
    property alias select: select
    property alias sunshine: sunshine
    property alias voice: voice

    T73AussenSunshine {
        id: sunshine
        objectName: "sunshine"
        anchors.fill: parent
        visible: false
    }

    T73AussenSelect {
        id: select
        objectName: "select"
        anchors.fill: parent
        visible: false
    }

    T73AussenRavelle {
        id: ravelle
        objectName: "ravelle"
        anchors.fill: parent
        visible: false
    }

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

    AussenAqua {
        id: aqua
        objectName: "aqua"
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
