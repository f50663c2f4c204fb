import QtQuick 2.15

// The T73 inner display's comfort: air conditioning, water mist with its
// single spray, the mist levels and the music strip.
Item {
    id: form

    property bool aquaUsable: false
    property bool airconUsable: false
    property alias aircon: aircon
    property alias aqua: aqua
    property alias spray: spray
    property alias mistLevels: mistLevels
    property alias musicControls: musicControls

    Row {
        id: columns
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: 120

        SwitchColumn {
            id: aircon
            objectName: "aircon"
            visible: airconHandler.available !== 0
            text: qsTr("Klima")
            imageUrl: "qrc:/icons/t73innen/air_condition.svg"
            value: airconHandler.aircon
            disabled: !form.airconUsable
        }

        Row {
            visible: aquaHandler.available !== 0
            spacing: 24

            SwitchColumn {
                id: aqua
                objectName: "aqua"
                text: qsTr("Aqua Cool")
                imageUrl: "qrc:/icons/t73innen/aquacool.svg"
                value: aquaHandler.aquaCool !== 0
                disabled: !form.aquaUsable
            }

            SprayButton {
                id: spray
                objectName: "spray"
                y: 80 + (250 - height) / 2
                usable: form.aquaUsable
                spraying: aquaHandler.singleSprayCycle
            }
        }
    }

    LevelButtonRow {
        id: mistLevels
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: columns.bottom
        anchors.topMargin: 30
        visible: aquaHandler.available !== 0
        namePrefix: "mist"
        pictures: ["qrc:/icons/aussen/aquacool_1_aussen_white.svg", "qrc:/icons/aussen/aquacool_2_aussen_white.svg",
                   "qrc:/icons/aussen/aquacool_3_aussen_white.svg"]
        values: [1, 2, 3]
        current: aquaHandler.aquaCool
        dimmed: !(form.aquaUsable && aquaHandler.aquaCool !== 0)
        highContrast: tanningHandler.tanning
    }

    MusicControls {
        id: musicControls
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 100
    }
}
