import QtQuick 2.15

// The panels of the main page, one shown at a time.
Item {
    id: form

    readonly property var panels: [air, light, lightEu]
    // Panels that play a clip of their own while shown.
    readonly property var videoPanels: [air]

    property alias air: air
    property alias light: light
    property alias lightEu: lightEu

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
}
