import QtQuick 2.15

// The panels of the main page, one shown at a time.
Item {
    id: form

    readonly property var panels: [general, sunshine, music, comfort, air]

    property alias general: general
    property alias sunshine: sunshine
    property alias comfort: comfort
    property alias air: air
    property alias music: music

    InnenGeneral {
        id: general
        objectName: "general"
        anchors.fill: parent
        visible: false
    }

    Music {
        id: music
        objectName: "music"
        anchors.fill: parent
        visible: false
    }

    Comfort {
        id: comfort
        objectName: "comfort"
        anchors.fill: parent
        visible: false
    }

    Air {
        id: air
        objectName: "air"
        anchors.fill: parent
        visible: false
    }

    Sunshine {
        id: sunshine
        objectName: "sunshine"
        anchors.fill: parent
        visible: false
    }
}
