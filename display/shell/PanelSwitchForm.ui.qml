import QtQuick 2.15

// The panels of the main page, one shown at a time.
Item {
    id: form

    readonly property var panels: [general, sunshine, comfort, air]

    property alias general: general
    property alias sunshine: sunshine
    property alias comfort: comfort
    property alias air: air

    InnenGeneral {
        id: general
        objectName: "general"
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
