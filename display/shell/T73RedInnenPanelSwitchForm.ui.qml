import QtQuick 2.15

// The panels of the main page, one shown at a time.
Item {
    id: form

    readonly property var panels: [air]

    property alias air: air

    T73Air {
        id: air
        objectName: "air"
        anchors.fill: parent
        visible: false
    }
}
