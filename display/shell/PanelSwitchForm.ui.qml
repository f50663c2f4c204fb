import QtQuick 2.15

// The panels of the main page, one shown at a time.
Item {
    id: form

    readonly property var panels: [general]

    property alias general: general

    InnenGeneral {
        id: general
        objectName: "general"
        anchors.fill: parent
        visible: false
    }
}
