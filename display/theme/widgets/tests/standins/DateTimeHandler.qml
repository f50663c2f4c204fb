import QtQuick 2.15

// The clock members of the date/time handler; hour12 derived as it does.
QtObject {
    property int hour: 0
    readonly property int hour12: hour % 12 === 0 ? 12 : hour % 12
    property int minute: 0
    property int second: 0
    property bool dateFormat12Hour: false
}
