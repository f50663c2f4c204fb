import QtQuick 2.15

// The T73 inner display's general panel: the solar angle (or, for the
// programmes above "Intensiv", the Lucimet tile and the light buttons), the
// level columns round the clock and the music strip.
Item {
    id: form

    property bool highContrast: tanningHandler.tanning
    readonly property int intensity: sunshineHandler.intensity
    readonly property bool beautyLight: intensity === sunshineHandler.INTENSITY_ENERGIZING
                                        || intensity === sunshineHandler.INTENSITY_BEAUTY
    readonly property bool upToIntensive: intensity <= sunshineHandler.INTENSITY_INTENSIVE
    readonly property bool sprayUsable: aquaHandler.selectable && aquaHandler.percentLeft > 0

    property alias solarAngle: solarAngle
    property alias lucimet: lucimet
    property alias lightProgrammes: lightProgrammes
    property alias sunFace: sunFace
    property alias beautyFace: beautyFace
    property alias time: time
    property alias sprayArea: sprayArea
    property alias air: air
    property alias beautyBody: beautyBody
    property alias musicControls: musicControls

    SolarAngleControl {
        id: solarAngle
        visible: form.upToIntensive
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 800
        height: 200
        value: sunshineHandler.uvAdjustment
    }

    Row {
        visible: tanningHandler.t73multi && !form.upToIntensive
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        spacing: 60

        LucimetChoice {
            id: lucimet
            visible: tanningHandler.sensorAvailable
        }

        LightProgrammeChoice {
            id: lightProgrammes
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 230
        spacing: time.clock12 ? 24 : 47

        LevelColumn {
            id: sunFace
            visible: sunshineHandler.daliFTAvailable && !form.beautyLight
            text: qsTr("Sun Face")
            minValue: 1
            maxValue: sunshineHandler.faceLevelMax
            userValue: sunshineHandler.faceLevel
        }

        LevelColumn {
            id: beautyFace
            visible: form.beautyLight
            text: qsTr("Beauty Face")
            minValue: 1
            maxValue: sunshineHandler.boosterLevelMax
            userValue: sunshineHandler.boosterLevelFace
        }

        Column {
            spacing: 20

            Time {
                id: time
            }

            Rectangle {
                id: sprayButton
                visible: aquaHandler.available !== 0
                opacity: form.sprayUsable ? 1 : 0
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 80
                radius: 10
                color: aquaHandler.singleSprayCycle ? "#000000" : "#ffffff"
                border.width: 3
                border.color: tanningHandler.tanning ? "#000000" : "#ffffff"

                Row {
                    anchors.centerIn: parent
                    spacing: 10

                    LumeImage {
                        width: 40
                        height: 40
                        source: "qrc:/icons/innen_hor/komfort_innen_hor.svg"
                        color: aquaHandler.singleSprayCycle ? "#ffffff" : "#000000"
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: "Futura Bk BT"
                        font.pixelSize: 24
                        color: aquaHandler.singleSprayCycle ? "#ffffff" : "#000000"
                        text: qsTr("Spray")
                    }
                }

                MouseArea {
                    id: sprayArea
                    anchors.fill: parent
                    enabled: form.sprayUsable
                }
            }
        }

        LevelColumn {
            id: air
            visible: !form.beautyLight
            text: qsTr("Air")
            minValue: 0
            maxValue: 10
            userValue: airHandler.allLevel
            imageUrl: "qrc:/icons/innen_hor/luft_innen_hor.svg"
        }

        LevelColumn {
            id: beautyBody
            visible: form.beautyLight
            text: qsTr("Beauty Body")
            minValue: 0
            maxValue: sunshineHandler.boosterLevelMax
            userValue: sunshineHandler.boosterLevel
        }
    }

    MusicControls {
        id: musicControls
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: 838
        height: 150
    }
}
