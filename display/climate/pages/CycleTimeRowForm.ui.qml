import QtQuick 2.15

// The spray cycle time in minutes, shared by water mist and aroma.
StepperRow {
    property real seconds: 0

    height: 60
    label: qsTr("Zykluszeit\n(Aqua Cool & Aroma)")
    unit: qsTr("[Min.]")
}
