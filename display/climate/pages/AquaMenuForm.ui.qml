import QtQuick 2.15

// The water mist's service values, its supply and its commands.
ServicePanel {
    id: form

    property alias selectableSwitch: selectableSwitch
    property alias cycleRow: cycleRow
    property alias levelRow: levelRow
    property alias resetRow: resetRow
    property alias testRow: testRow
    property alias initRow: initRow
    property alias testModeSwitch: testModeSwitch

    caption: qsTr("Aqua Cool")

    ServiceSection {
        ServiceRow {
            label: qsTr("Auswählbar")
            ServiceSwitch {
                id: selectableSwitch
                objectName: "aquaSelectable"
                checked: aquaHandler.selectable
            }
        }
        Rectangle { width: parent.width; height: 1; color: "#dddddd" }
        CycleTimeRow {
            id: cycleRow
            objectName: "aquaCycle"
            seconds: aquaHandler.cycleTime
        }
        Rectangle { width: parent.width; height: 1; color: "#dddddd" }
        ServiceRow {
            label: qsTr("Status")
        }
        ServiceRow {
            id: levelRow
            objectName: "aquaLevel"
            label: qsTr("Füllstand")
            unit: qsTr("[%]")
        }
        Rectangle { width: parent.width; height: 1; color: "#dddddd" }
        HoldRow {
            id: resetRow
            objectName: "aquaReset"
            label: qsTr("Zurücksetzen")
            source: "qrc:/icons/servicemenu/reset.svg"
        }
        Rectangle { width: parent.width; height: 1; color: "#dddddd" }
        HoldRow {
            id: testRow
            objectName: "aquaTestCycle"
            label: qsTr("Testzyklus")
            source: "qrc:/icons/servicemenu/switch.svg"
        }
        Rectangle { width: parent.width; height: 1; color: "#dddddd" }
        HoldRow {
            id: initRow
            objectName: "aquaInit"
            label: qsTr("Initialisieren")
            source: "qrc:/icons/servicemenu/switch.svg"
        }
        Rectangle { width: parent.width; height: 1; color: "#dddddd" }
        ServiceRow {
            label: qsTr("Dauertest")
            ServiceSwitch {
                id: testModeSwitch
                objectName: "aquaTestMode"
                checked: aquaHandler.testMode
            }
        }
    }
}
