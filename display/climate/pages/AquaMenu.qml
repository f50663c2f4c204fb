import QtQuick 2.15
import "Climate.js" as Climate

AquaMenuForm {
    levelRow.value: Climate.percent(aquaHandler.percentLeft)

    selectableSwitch.onClicked: aquaHandler.selectable = !aquaHandler.selectable
    cycleRow.onCycleTimeRequested: aquaHandler.cycleTime = seconds
    resetRow.onActivated: aquaHandler.resetHistory()
    testRow.onActivated: aquaHandler.startTestCycle()
    initRow.onActivated: aquaHandler.startInitProcess()
    testModeSwitch.onClicked: aquaHandler.testMode = !aquaHandler.testMode
}
