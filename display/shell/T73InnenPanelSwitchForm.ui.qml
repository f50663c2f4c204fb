import QtQuick 2.15

// The panels of the main page, one shown at a time.
Item {
    id: form

    readonly property var panels: [general, sunshine, select, ravelle, air, comfort, music]

    property alias general: general
    property alias sunshine: sunshine
    property alias select: select
    property alias ravelle: ravelle
    property alias air: air
    property alias comfort: comfort
    property alias music: music

    T73General {
        id: general
        objectName: "general"
        anchors.fill: parent
        visible: false
    }

    T73Air {
        id: air
        objectName: "air"
        anchors.fill: parent
        visible: false
    }

    T73Comfort {
        id: comfort
        objectName: "comfort"
        anchors.fill: parent
        visible: false
    }

    T73Sunshine {
        id: sunshine
        objectName: "sunshine"
        anchors.fill: parent
        visible: false
    }

    T73Select {
        id: select
        objectName: "select"
        anchors.fill: parent
        visible: false
    }

    T73Ravelle {
        id: ravelle
        objectName: "ravelle"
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
