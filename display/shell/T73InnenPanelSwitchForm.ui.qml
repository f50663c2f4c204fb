import QtQuick 2.15

// The panels of the main page, one shown at a time.
Item {
    id: form

    readonly property var panels: [general, air, comfort]

    property alias general: general
    property alias air: air
    property alias comfort: comfort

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
}
