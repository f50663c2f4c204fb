import QtQuick 2.15

// The aroma's service values, supply and commands, the scenting of the
// empty cabin and, while that is on, its weekly schedule.
ServicePanel {
    id: form

    property alias selectableSwitch: selectableSwitch
    property alias cycleRow: cycleRow
    property alias durationRow: durationRow
    property alias levelRow: levelRow
    property alias resetRow: resetRow
    property alias cabinAromaSwitch: cabinAromaSwitch
    property alias cyclesRow: cyclesRow
    property alias testRow: testRow
    property alias scheduleSection: scheduleSection
    property alias scheduleList: scheduleList

    caption: qsTr("Aroma")

    ServiceSection {
        ServiceRow {
            label: qsTr("Auswählbar")
            ServiceSwitch {
                id: selectableSwitch
                objectName: "aromaSelectable"
                checked: aromaHandler.selectable
            }
        }
        Rectangle { width: parent.width; height: 1; color: "#dddddd" }
        CycleTimeRow {
            id: cycleRow
            objectName: "aromaCycle"
            seconds: aromaHandler.cycleTime
        }
        Rectangle { width: parent.width; height: 1; color: "#dddddd" }
        StepperRow {
            id: durationRow
            objectName: "aromaDuration"
            label: qsTr("Sprühdauer")
            unit: qsTr("[s]")
        }
        Rectangle { width: parent.width; height: 1; color: "#dddddd" }
        ServiceRow {
            label: qsTr("Status")
        }
        ServiceRow {
            id: levelRow
            objectName: "aromaLevel"
            label: qsTr("Füllstand")
            unit: qsTr("[%]")
        }
        Rectangle { width: parent.width; height: 1; color: "#dddddd" }
        HoldRow {
            id: resetRow
            objectName: "aromaReset"
            label: qsTr("Zurücksetzen")
            source: "qrc:/icons/servicemenu/reset.svg"
        }
        Rectangle { width: parent.width; height: 1; color: "#dddddd" }
        ServiceRow {
            label: qsTr("Kabinenbeduftung")
            ServiceSwitch {
                id: cabinAromaSwitch
                objectName: "aromaCabin"
                checked: aromaHandler.cabinAroma
            }
        }
        Rectangle { width: parent.width; height: 1; color: "#dddddd" }
        StepperRow {
            id: cyclesRow
            objectName: "aromaCycles"
            label: qsTr("Beduftungszyklen")
            value: aromaHandler.cabinAromaCycles
            unit: qsTr("[je Std.]")
        }
        Rectangle { width: parent.width; height: 1; color: "#dddddd" }
        HoldRow {
            id: testRow
            objectName: "aromaTestCycle"
            label: qsTr("Testzyklus")
            source: "qrc:/icons/servicemenu/switch.svg"
        }
    }

    ServiceSection {
        id: scheduleSection
        objectName: "aromaSchedule"
        visible: aromaHandler.cabinAroma
        caption: qsTr("Zeitplan")

        TimeScheduleList {
            id: scheduleList
            objectName: "aromaScheduleList"
        }
    }
}
