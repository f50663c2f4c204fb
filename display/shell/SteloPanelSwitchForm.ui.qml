import QtQuick 2.15

// The panels of the main page, one shown at a time.
Item {
    id: form

    readonly property var panels: [general, airaroma]

    property alias general: general
    property alias airaroma: airaroma

    SteloGeneral {
        id: general
        objectName: "general"
        anchors.fill: parent
        visible: false
    }

    SteloAirAroma {
        id: airaroma
        objectName: "airaroma"
        anchors.fill: parent
        visible: false
    }
}
