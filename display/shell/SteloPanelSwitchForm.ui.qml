import QtQuick 2.15

// The panels of the main page, one shown at a time.
Item {
    id: form

    readonly property var panels: [general, sunshine, music, airaroma]

    property alias general: general
    property alias sunshine: sunshine
    property alias airaroma: airaroma
    property alias music: music

    SteloGeneral {
        id: general
        objectName: "general"
        anchors.fill: parent
        visible: false
    }

    SteloMusic {
        id: music
        objectName: "music"
        anchors.fill: parent
        visible: false
    }

    SteloAirAroma {
        id: airaroma
        objectName: "airaroma"
        anchors.fill: parent
        visible: false
    }

    SteloSunshine {
        id: sunshine
        objectName: "sunshine"
        anchors.fill: parent
        visible: false
    }
}
