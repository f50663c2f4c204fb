import QtQuick 2.15

// The panels of the main page, one shown at a time.
Item {
    id: form

    readonly property var panels: [air]
    // Panels that play a clip of their own while shown.
    readonly property var videoPanels: [air]

    property alias air: air

    AussenAir {
        id: air
        objectName: "air"
        anchors.fill: parent
        visible: false
    }
}
