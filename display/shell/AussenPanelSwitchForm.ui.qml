import QtQuick 2.15

// The panels of the main page, one shown at a time.
Item {
    id: form

    readonly property var panels: [sunshine, music, air, voice, aircon, aroma, aqua]
    // Panels that play a clip of their own while shown.
    readonly property var videoPanels: [sunshine, music, air, voice, aircon, aroma, aqua]

    property alias air: air
    property alias aircon: aircon
    property alias aroma: aroma
    property alias aqua: aqua
    property alias music: music
    property alias sunshine: sunshine
    property alias voice: voice

    AussenSunshine {
        id: sunshine
        objectName: "sunshine"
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

    AussenVoice {
        id: voice
        objectName: "voice"
        anchors.fill: parent
        visible: false
    }

    AussenAircon {
        id: aircon
        objectName: "aircon"
        anchors.fill: parent
        visible: false
    }

    AussenAroma {
        id: aroma
        objectName: "aroma"
        anchors.fill: parent
        visible: false
    }

    AussenAqua {
        id: aqua
        objectName: "aqua"
        anchors.fill: parent
        visible: false
    }
}
