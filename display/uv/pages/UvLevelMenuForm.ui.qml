import QtQuick 2.15

// The UV levels of tubes and face tanner, the longest session, the skin
// sensor's settings where one is fitted and, on red-light cabins, whether
// the customer may choose the headlight: rows in one white box.
ServicePanel {
    id: form

    readonly property bool sensor: tanningHandler.sensorAvailable
    readonly property bool highestLevel: configMenuHandler.authLevel >= 3
    // Only the red-light builds know the headlight choice.
    readonly property bool headlightKnown: typeof sunshineHandler.redHeadlightSelectable === "boolean"
    readonly property bool headlightShown: tanningHandler.t73red && headlightKnown
    readonly property int boxHeight: 185 + (sensor ? 180 : 0) + (sensor && highestLevel ? 60 : 0)
                                     + (headlightShown ? 60 : 0)

    property alias tubeStepper: tubeStepper
    property alias faceStepper: faceStepper
    property alias headlightSwitch: headlightSwitch
    property alias maxTimeStepper: maxTimeStepper
    property alias sensorTimeStepper: sensorTimeStepper
    property alias hsiSwitch: hsiSwitch
    property alias demoSwitch: demoSwitch
    property alias rgbSwitch: rgbSwitch

    caption: tanningHandler.t73red ? qsTr("Rotlicht") : qsTr("UV")

    Item {
        width: parent.width
        height: form.boxHeight + 20

        Rectangle {
            objectName: "uvLevelBox"
            y: 10
            width: parent.width
            height: form.boxHeight
            radius: 10
            color: "#ffffff"

            Column {
                x: 20
                y: 2
                width: parent.width - 40

                StepperRow {
                    id: tubeStepper
                    objectName: "tubeStepper"
                    height: 59
                    label: qsTr("Röhren")
                    value: tanningHandler.tubeUvLevel
                }
                ServiceDivider {
                }
                StepperRow {
                    id: faceStepper
                    objectName: "faceStepper"
                    height: 59
                    label: qsTr("Gesichtsbräuner")
                    value: tanningHandler.ftUvLevel
                }
                ServiceDivider {
                }
                ServiceRow {
                    objectName: "headlightRow"
                    visible: form.headlightShown
                    height: 59
                    label: qsTr("Headlight")
                    ServiceSwitch {
                        id: headlightSwitch
                        objectName: "headlightSelectableSwitch"
                        checked: form.headlightKnown && sunshineHandler.redHeadlightSelectable
                    }
                }
                ServiceDivider {
                    visible: form.headlightShown
                }
                StepperRow {
                    id: maxTimeStepper
                    objectName: "maxTimeStepper"
                    height: 59
                    label: qsTr("Maximale Besonnungszeit")
                    unit: qsTr("[Min.]")
                    value: tanningHandler.maxTanningTime
                }
                ServiceDivider {
                    visible: form.sensor
                }
                StepperRow {
                    id: sensorTimeStepper
                    objectName: "sensorTimeStepper"
                    visible: form.sensor
                    height: 59
                    label: qsTr("Sensor Besonnungszeit")
                    unit: qsTr("[Min.]")
                    value: tanningHandler.sensorTanningTime
                }
                ServiceDivider {
                    visible: form.sensor
                }
                ServiceRow {
                    visible: form.sensor
                    height: 59
                    label: qsTr("Sensor HSI-Validierung")
                    ServiceSwitch {
                        id: hsiSwitch
                        objectName: "hsiSwitch"
                        checked: tanningHandler.sensorHSIValidate
                    }
                }
                ServiceDivider {
                    visible: form.sensor
                }
                ServiceRow {
                    visible: form.sensor
                    height: 59
                    label: qsTr("Sensor Demomodus")
                    ServiceSwitch {
                        id: demoSwitch
                        objectName: "demoSwitch"
                        checked: tanningHandler.sensorDemoMode
                    }
                }
                ServiceDivider {
                    visible: form.sensor && form.highestLevel
                }
                ServiceRow {
                    objectName: "rgbRow"
                    visible: form.sensor && form.highestLevel
                    height: 59
                    label: qsTr("Sensor RGB-Anzeige")
                    ServiceSwitch {
                        id: rgbSwitch
                        objectName: "rgbSwitch"
                        checked: tanningHandler.sensorShowRGB
                    }
                }
            }
        }
    }
}
