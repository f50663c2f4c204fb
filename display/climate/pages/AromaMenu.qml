import QtQuick 2.15
import "Climate.js" as Climate

// The schedule rows are built from the stored schedule when the page is
// created and at every change of the login level, not at other changes of
// the stored schedule: rows being edited stay as they are.
AromaMenuForm {

    durationRow.value: Climate.oneDecimal(aromaHandler.aromaDuration)
    levelRow.value: Climate.percent(aromaHandler.percentLeft)

    scheduleList.onWriteRequested: aromaHandler.cabinSchedule = text

    Component.onCompleted: {
        if (aromaHandler.cabinSchedule !== "")
            scheduleList.apply(aromaHandler.cabinSchedule);
    }

    Connections {
        target: configMenuHandler
        function onAuthLevelChanged() { scheduleList.apply(aromaHandler.cabinSchedule); }
    }

    selectableSwitch.onClicked: aromaHandler.selectable = !aromaHandler.selectable
    cycleRow.onCycleTimeRequested: aromaHandler.cycleTime = seconds
    durationRow.onMinusClicked: aromaHandler.aromaDuration = aromaHandler.aromaDuration - 0.5
    durationRow.onPlusClicked: aromaHandler.aromaDuration = aromaHandler.aromaDuration + 0.5
    resetRow.onActivated: aromaHandler.resetHistory()
    cabinAromaSwitch.onClicked: aromaHandler.cabinAroma = !aromaHandler.cabinAroma
    cyclesRow.onMinusClicked: aromaHandler.cabinAromaCycles = aromaHandler.cabinAromaCycles - 1
    cyclesRow.onPlusClicked: aromaHandler.cabinAromaCycles = aromaHandler.cabinAromaCycles + 1
    testRow.onActivated: aromaHandler.startTestCycle()
}
