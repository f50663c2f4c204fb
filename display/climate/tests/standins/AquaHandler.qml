import QtQuick 2.15

// The water mist; the commands are counted.
QtObject {
    property int aquaCool: 0
    property bool selectable: true
    property real cycleTime: 90
    property real percentLeft: 0.5
    property bool testMode: false
    property int available: 1
    property bool aquaLevelOk: true
    property bool singleSprayCycle: false
    property int testCycles: 0
    property int initProcesses: 0
    property int historyResets: 0

    function startTestCycle() { testCycles++; }
    function startInitProcess() { initProcesses++; }
    function resetHistory() { historyResets++; }
}
