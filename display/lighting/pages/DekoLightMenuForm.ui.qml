import QtQuick 2.15

// "Deco": display style, random colours and the face booster; the booster's
// dimming curve; the colour decorative light; the white light; the dynamic
// light; the weekly schedule. Blocks the cabin does not have take no room.
ServicePanel {
    id: form

    readonly property int dekoAvailable: dekoLightHandler.dekoAvailable
    readonly property bool redLight: videoMenuHandler.available === videoMenuHandler.DISPLAY_P58
    readonly property bool t73: videoMenuHandler.available === videoMenuHandler.DISPLAY_T73
    property bool whiteOn: false

    property alias styleCombo: styleCombo
    property alias randomSwitch: randomSwitch
    property alias glimoraSwitch: glimoraSwitch
    property alias logarithmicButton: logarithmicButton
    property alias colorSection: colorSection
    property alias presetCombo: presetCombo
    property alias hueSlider: hueSlider
    property alias colorConfirm: colorConfirm
    property alias whiteSwitch: whiteSwitch
    property alias whiteLightSection: whiteLightSection
    property alias brightnessSlider: brightnessSlider
    property alias brightnessConfirm: brightnessConfirm
    property alias dynamicSection: dynamicSection
    property alias dynlightSwitch: dynlightSwitch
    property alias showRow: showRow
    property alias scheduleSection: scheduleSection
    property alias scheduleList: scheduleList

    caption: qsTr("Deco")

    ServiceSection {
        ServiceRow {
            label: qsTr("Display Stil")
            LumeComboBox {
                id: styleCombo
                objectName: "styleCombo"
                model: [qsTr("Hell"), qsTr("Dunkel")]
            }
        }
        ServiceRow {
            label: qsTr("Random")
            dimmed: !randomSwitch.enabled
            ServiceSwitch {
                id: randomSwitch
                objectName: "randomSwitch"
                checked: dekoLightHandler.random && form.dekoAvailable === 1
                enabled: form.dekoAvailable === 1
            }
        }
        ServiceRow {
            label: qsTr("Glimora")
            dimmed: !glimoraSwitch.enabled
            ServiceSwitch {
                id: glimoraSwitch
                objectName: "glimoraSwitch"
                checked: dekoLightHandler.glimora && sunshineHandler.gmAvailable !== 0
                enabled: sunshineHandler.gmAvailable !== 0
            }
        }
    }

    ServiceSection {
        caption: qsTr("Glimora")
        ServiceRow {
            label: qsTr("Logarithmische Kennlinie")
            ServiceButton {
                id: logarithmicButton
                objectName: "logarithmicButton"
                text: qsTr("Einstellen")
            }
        }
    }

    ServiceSection {
        id: colorSection
        objectName: "colorSection"
        caption: qsTr("Duverivu Vidade")
        visible: form.dekoAvailable === 1

        ServiceRow {
            label: qsTr("Beispielauswahl")
            dimmed: !presetCombo.enabled
            LumeComboBox {
                id: presetCombo
                objectName: "presetCombo"
                enabled: form.dekoAvailable === 1
                opacity: enabled ? 1 : 0.5
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: "#aaaaaa"
            visible: !form.redLight
        }
        ServiceRow {
            objectName: "hueRow"
            label: qsTr("Farbe")
            visible: !form.redLight
            dimmed: !hueSlider.enabled
            HueSlider {
                id: hueSlider
                objectName: "hueSlider"
                // Leaves the row's label room for "Farbe".
                width: 320
                enabled: form.dekoAvailable === 1
                opacity: enabled ? 1 : 0.5
            }
            ServiceButton {
                id: colorConfirm
                objectName: "colorConfirm"
                text: qsTr("Bestätigen")
                enabled: form.dekoAvailable === 1
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: "#aaaaaa"
            visible: !form.redLight
        }
        ServiceRow {
            objectName: "whiteRow"
            label: qsTr("Weiß")
            visible: !form.redLight
            dimmed: !whiteSwitch.enabled
            ServiceSwitch {
                id: whiteSwitch
                objectName: "whiteSwitch"
                checked: form.whiteOn
                enabled: form.dekoAvailable === 1
            }
        }
    }

    ServiceSection {
        id: whiteLightSection
        objectName: "whiteLightSection"
        caption: qsTr("Weißlicht")
        visible: form.t73

        ServiceRow {
            label: qsTr("Helligkeit")
            GradientSlider {
                id: brightnessSlider
                objectName: "whiteBrightnessSlider"
                width: 360
                from: 0
                to: 254
                trackColors: ["#000000", "#ffffff"]
            }
            ServiceButton {
                id: brightnessConfirm
                objectName: "brightnessConfirm"
                text: qsTr("Bestätigen")
            }
        }
    }

    ServiceSection {
        id: dynamicSection
        objectName: "dynamicSection"
        caption: qsTr("Dynamic Light")
        visible: form.dekoAvailable === 2

        ServiceRow {
            label: qsTr("Aktiv")
            ServiceSwitch {
                id: dynlightSwitch
                objectName: "dynlightSwitch"
                checked: dekoLightHandler.dynlight
            }
        }
        StepperRow {
            id: showRow
            objectName: "showRow"
            label: qsTr("Show Nr.")
            value: dekoLightHandler.dynShow
            dimmed: !dekoLightHandler.dynlight
        }
    }

    ServiceSection {
        id: scheduleSection
        objectName: "scheduleSection"
        caption: form.dekoAvailable !== 0 ? qsTr("Zeitplan") : ""
        visible: form.dekoAvailable !== 0 || scheduleList.rows.length > 0

        TimeScheduleList {
            id: scheduleList
            objectName: "scheduleList"
            available: form.dekoAvailable !== 0
            addHiddenWhenFull: true
        }
    }
}
