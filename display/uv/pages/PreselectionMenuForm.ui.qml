import QtQuick 2.15

// The defaults of the next session: what the cabin starts with, and what it
// does after the session.
ServicePanel {
    id: form

    readonly property int uvIndex: preselectionHandler.uvPerformance >= 1 && preselectionHandler.uvPerformance <= 3
                                   ? preselectionHandler.uvPerformance - 1 : -1
    readonly property int audioIndex: preselectionHandler.audioSourceStudio ? 1
                                      : preselectionHandler.audioSourceMp3 ? 2
                                      : preselectionHandler.audioSourceBluetooth ? 3 : 0
    readonly property int aquaIndex: preselectionHandler.aquaCool <= 3 ? preselectionHandler.aquaCool : -1
    readonly property int defaultPanelIndex: preselectionHandler.outdisplayDefaultPanel >= 1
                                             && preselectionHandler.outdisplayDefaultPanel <= 2
                                             ? preselectionHandler.outdisplayDefaultPanel - 1 : -1

    property alias uvCombo: uvCombo
    property alias audioCombo: audioCombo
    property alias voiceSwitch: voiceSwitch
    property alias airconSwitch: airconSwitch
    property alias aromaSwitch: aromaSwitch
    property alias aquaCombo: aquaCombo
    property alias bodyFanStepper: bodyFanStepper
    property alias faceFanStepper: faceFanStepper
    property alias feetFanStepper: feetFanStepper
    property alias defaultPanelCombo: defaultPanelCombo
    property alias cleanHintSwitch: cleanHintSwitch
    property alias runOnStepper: runOnStepper
    property alias runOnLevelStepper: runOnLevelStepper

    caption: qsTr("Vorauswahl")

    ServiceSection {
        ServiceRow {
            label: qsTr("UV")
            LumeComboBox {
                id: uvCombo
                objectName: "uvCombo"
                model: [qsTr("Sensitiv"), qsTr("Medium"), qsTr("Intensiv")]
                shownIndex: form.uvIndex
            }
        }
        ServiceRow {
            label: qsTr("Audioquelle")
            LumeComboBox {
                id: audioCombo
                objectName: "audioCombo"
                enabled: audioHandler.available !== 0
                opacity: enabled ? 1 : 0.5
                model: [qsTr("Off"), qsTr("Studio"), qsTr("MP3"), qsTr("Bluetooth")]
                shownIndex: form.audioIndex
            }
        }
        ServiceRow {
            label: qsTr("Voice")
            ServiceSwitch {
                id: voiceSwitch
                objectName: "voiceSwitch"
                enabled: audioHandler.available !== 0 && audioHandler.voiceSelectable
                checked: preselectionHandler.voiceControl
            }
        }
        ServiceRow {
            label: qsTr("Klimaanlage")
            ServiceSwitch {
                id: airconSwitch
                objectName: "airconSwitch"
                enabled: airconHandler.available !== 0 && airconHandler.selectable
                checked: preselectionHandler.aircon
            }
        }
        ServiceRow {
            label: qsTr("Aroma")
            ServiceSwitch {
                id: aromaSwitch
                objectName: "aromaSwitch"
                enabled: aromaHandler.available !== 0 && aromaHandler.selectable
                checked: preselectionHandler.aroma
            }
        }
        ServiceRow {
            label: qsTr("Aqua Cool")
            LumeComboBox {
                id: aquaCombo
                objectName: "aquaCombo"
                enabled: aquaHandler.available !== 0 && aquaHandler.selectable
                opacity: enabled ? 1 : 0.5
                model: [qsTr("Aus"), qsTr("Level 1"), qsTr("Level 2"), qsTr("Level 3")]
                shownIndex: form.aquaIndex
            }
        }
        StepperRow {
            id: bodyFanStepper
            objectName: "bodyFanStepper"
            label: qsTr("Voreinstellung Körperlüfter")
            value: airHandler.bodyLevelPresel
        }
        StepperRow {
            id: faceFanStepper
            objectName: "faceFanStepper"
            label: qsTr("Voreinstellung Gesichtslüfter")
            value: airHandler.faceLevelPresel
        }
        StepperRow {
            id: feetFanStepper
            objectName: "feetFanStepper"
            label: qsTr("Voreinstellung Fußlüfter")
            dimmed: (airHandler.available & airHandler.FEETFAN_CONFIG_FLAG) === 0
            value: airHandler.feetLevelPresel
        }
        ServiceRow {
            label: qsTr("Standard Panel Außendisplay")
            dimmed: !tanningHandler.t73multi
            LumeComboBox {
                id: defaultPanelCombo
                objectName: "defaultPanelCombo"
                enabled: tanningHandler.t73multi
                opacity: enabled ? 1 : 0.5
                model: [qsTr("Sunshine"), qsTr("Select / Ravelle")]
                shownIndex: form.defaultPanelIndex
            }
        }
    }

    ServiceSection {
        caption: qsTr("Nach der Besonnung")

        ServiceRow {
            label: qsTr("Reinigungshinweis anzeigen")
            ServiceSwitch {
                id: cleanHintSwitch
                objectName: "cleanHintSwitch"
                checked: preselectionHandler.posttanCleanHint
            }
        }
        ServiceRow {
            label: qsTr("Lüfternachlauf")
        }
        StepperRow {
            id: runOnStepper
            objectName: "runOnStepper"
            label: qsTr("Dauer")
            unit: qsTr("[m]")
            value: preselectionHandler.postTanningDuration
        }
        StepperRow {
            id: runOnLevelStepper
            objectName: "runOnLevelStepper"
            label: qsTr("Lüfterstufe")
            value: preselectionHandler.postTanningFanLevel
        }
    }
}
