import QtQuick 2.15

// The red-light inner display's panel: the programmes (four on the EU
// cabin), warmth and red-light intensity round the clock or the headlight
// switch, and the music strip.
Item {
    id: form

    readonly property bool eu: sunshineHandler.redEUFrontend
    readonly property int wideWidth: eu ? 172 : 136

    property alias buttonAntiAging: buttonAntiAging
    property alias buttonBeauty: buttonBeauty
    property alias buttonPainRelief: buttonPainRelief
    property alias buttonEnergizing: buttonEnergizing
    property alias buttonSlimming: buttonSlimming
    property alias buttonRecovery: buttonRecovery
    property alias warmth: warmth
    property alias headlight: headlight
    property alias headlightSwitch: headlightSwitch
    property alias redlight: redlight
    property alias time: time
    property alias musicControls: musicControls

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        height: 236
        spacing: form.eu ? 48 : 16

        TapButton {
            id: buttonAntiAging
            objectName: "buttonAntiAging"
            width: form.wideWidth
            height: 236
            iconSource: "qrc:/icons/t73redaussen/anti-aging_white.svg"
            text: qsTr("Anti-Aging")
        }

        TapButton {
            id: buttonBeauty
            objectName: "buttonBeauty"
            visible: !form.eu
            width: 136
            height: 236
            iconSource: "qrc:/icons/t73redaussen/beauty_white.svg"
            text: qsTr("Beauty")
        }

        TapButton {
            id: buttonPainRelief
            objectName: "buttonPainRelief"
            width: form.wideWidth
            height: 236
            iconSource: "qrc:/icons/t73redaussen/pain_relief_white.svg"
            text: qsTr("Pain Relief")
        }

        TapButton {
            id: buttonEnergizing
            objectName: "buttonEnergizing"
            visible: !form.eu
            width: 136
            height: 236
            iconSource: "qrc:/icons/t73redaussen/energizing_white.svg"
            text: qsTr("Energizing")
        }

        TapButton {
            id: buttonSlimming
            objectName: "buttonSlimming"
            width: form.wideWidth
            height: 236
            iconSource: "qrc:/icons/t73redaussen/slimming_white.svg"
            text: qsTr("Slimming")
        }

        TapButton {
            id: buttonRecovery
            objectName: "buttonRecovery"
            width: form.wideWidth
            height: 236
            iconSource: "qrc:/icons/t73redaussen/recovery_white.svg"
            text: qsTr("Recovery")
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56 + 236 + 36
        height: 304
        spacing: time.visible && time.clock12 ? 24 : 47

        LevelColumnForm {
            id: warmth
            objectName: "warmth"
            text: qsTr("Warmth")
            ring.height: 224
            maxValue: sunshineHandler.faceWarmthIntensityMax
            userValue: sunshineHandler.faceWarmthIntensity
            imageUrl: "qrc:/icons/t73redaussen/warmth_white.svg"
        }

        Item {
            width: sunshineHandler.redHeadlightAvailable ? headlight.width : time.width
            height: 304

            Time {
                id: time
                objectName: "time"
                visible: !sunshineHandler.redHeadlightAvailable
                y: aquaHandler.available !== 0 ? 54 : 76
            }

            Column {
                id: headlight
                visible: sunshineHandler.redHeadlightAvailable
                spacing: 10

                CaptionLabel {
                    width: 150
                    height: 70
                    text: qsTr("Headlight")
                }

                OnOffSelection {
                    id: headlightSwitch
                    objectName: "headlightSwitch"
                    width: 150
                    height: 224
                    imageUrl: "qrc:/icons/t73redinnen/headlight.svg"
                    value: sunshineHandler.redHeadlight
                }
            }
        }

        LevelColumnForm {
            id: redlight
            objectName: "redlight"
            text: qsTr("Redlight")
            ring.height: 224
            maxValue: sunshineHandler.faceRedIntensityMax
            userValue: sunshineHandler.faceRedIntensity
            imageUrl: "qrc:/icons/t73redaussen/redlight_white.svg"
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
