import QtQuick 2.15

// The "Display" panel: a swatch for each of the twelve colour roles, and the
// screen test, touch test and brightness of the outer and the inner display.
// The test switches show one picture whatever the flag.
ServicePanel {
    id: form

    property alias bgGradient1Swatch: bgGradient1Swatch
    property alias bgGradient2Swatch: bgGradient2Swatch
    property alias baseInactiveSwatch: baseInactiveSwatch
    property alias baseActiveSwatch: baseActiveSwatch
    property alias textInactiveSwatch: textInactiveSwatch
    property alias textActiveSwatch: textActiveSwatch
    property alias borderInactiveSwatch: borderInactiveSwatch
    property alias borderActiveSwatch: borderActiveSwatch
    property alias sidebarSwatch: sidebarSwatch
    property alias sidebarDivSwatch: sidebarDivSwatch
    property alias captionSwatch: captionSwatch
    property alias indicationSwatch: indicationSwatch
    property alias displayTestOutSwitch: displayTestOutSwitch
    property alias touchTestOutSwitch: touchTestOutSwitch
    property alias backlightOutRow: backlightOutRow
    property alias displayTestInSwitch: displayTestInSwitch
    property alias touchTestInSwitch: touchTestInSwitch
    property alias backlightInRow: backlightInRow

    caption: qsTr("Display")

    ServiceSection {
        caption: qsTr("Hintergrund")
        ServiceRow {
            label: qsTr("Gradient Start")
            ColorSwatch {
                id: bgGradient1Swatch
                objectName: "bgGradient1Swatch"
                color: colorHandler.bgGradient1
            }
        }
        ServiceRow {
            label: qsTr("Gradient Ende")
            ColorSwatch {
                id: bgGradient2Swatch
                objectName: "bgGradient2Swatch"
                color: colorHandler.bgGradient2
            }
        }
    }

    ServiceSection {
        caption: qsTr("Bedienelemente")
        ServiceRow {
            label: qsTr("Hintergrund Inaktiv")
            ColorSwatch {
                id: baseInactiveSwatch
                objectName: "baseInactiveSwatch"
                color: colorHandler.baseInactive
            }
        }
        ServiceRow {
            label: qsTr("Hintergrund Aktiv")
            ColorSwatch {
                id: baseActiveSwatch
                objectName: "baseActiveSwatch"
                color: colorHandler.baseActive
            }
        }
        ServiceRow {
            label: qsTr("Text Inaktiv")
            ColorSwatch {
                id: textInactiveSwatch
                objectName: "textInactiveSwatch"
                color: colorHandler.textInactive
            }
        }
        ServiceRow {
            label: qsTr("Text Aktiv")
            ColorSwatch {
                id: textActiveSwatch
                objectName: "textActiveSwatch"
                color: colorHandler.textActive
            }
        }
        ServiceRow {
            label: qsTr("Umrandung Inaktiv")
            ColorSwatch {
                id: borderInactiveSwatch
                objectName: "borderInactiveSwatch"
                color: colorHandler.borderInactive
            }
        }
        ServiceRow {
            label: qsTr("Umrandung Aktiv")
            ColorSwatch {
                id: borderActiveSwatch
                objectName: "borderActiveSwatch"
                color: colorHandler.borderActive
            }
        }
        ServiceRow {
            label: qsTr("Navigationsleiste")
            ColorSwatch {
                id: sidebarSwatch
                objectName: "sidebarSwatch"
                color: colorHandler.sidebar
            }
        }
        ServiceRow {
            label: qsTr("Navigationsleistentrenner")
            ColorSwatch {
                id: sidebarDivSwatch
                objectName: "sidebarDivSwatch"
                color: colorHandler.sidebarDiv
            }
        }
        ServiceRow {
            label: qsTr("Überschrift")
            ColorSwatch {
                id: captionSwatch
                objectName: "captionSwatch"
                color: colorHandler.caption
            }
        }
        ServiceRow {
            label: qsTr("Stufenindikator")
            ColorSwatch {
                id: indicationSwatch
                objectName: "indicationSwatch"
                color: colorHandler.indication
            }
        }
    }

    ServiceSection {
        caption: qsTr("Außendisplay")
        ServiceRow {
            label: qsTr("Bildschirmtest")
            ServiceSwitch {
                id: displayTestOutSwitch
                objectName: "displayTestOutSwitch"
            }
        }
        ServiceRow {
            label: qsTr("Touchscreen Test")
            ServiceSwitch {
                id: touchTestOutSwitch
                objectName: "touchTestOutSwitch"
            }
        }
        StepperRow {
            id: backlightOutRow
            objectName: "backlightOutRow"
            label: qsTr("Helligkeit")
            value: colorHandler.backlightOut
        }
    }

    ServiceSection {
        caption: qsTr("Innerscreen")
        ServiceRow {
            label: qsTr("Bildschirmtest")
            ServiceSwitch {
                id: displayTestInSwitch
                objectName: "displayTestInSwitch"
            }
        }
        ServiceRow {
            label: qsTr("Touchscreen Test")
            ServiceSwitch {
                id: touchTestInSwitch
                objectName: "touchTestInSwitch"
            }
        }
        StepperRow {
            id: backlightInRow
            objectName: "backlightInRow"
            label: qsTr("Helligkeit")
            value: colorHandler.backlightIn
        }
    }
}
