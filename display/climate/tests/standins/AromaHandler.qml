import QtQuick 2.15

// The scent dispenser; the commands are counted and the schedule writes
// listed.
QtObject {
    property bool aroma: false
    property bool selectable: true
    property real cycleTime: 90
    property real percentLeft: 0.5
    property bool cabinAroma: true
    property int cabinAromaCycles: 2
    property real aromaDuration: 2
    property int available: 1
    property string cabinSchedule: ""
    property var scheduleWrites: []
    property int testCycles: 0
    property int historyResets: 0

    function startTestCycle() { testCycles++; }
    function resetHistory() { historyResets++; }

    onCabinScheduleChanged: scheduleWrites.push(cabinSchedule)
}
