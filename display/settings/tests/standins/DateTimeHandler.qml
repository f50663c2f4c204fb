import QtQuick 2.15

// The date/time handler as the page reads it: the shown date and time, the
// three settings and a two-region table.
QtObject {
    property int day: 1
    property int month: 1
    property int year: 2024
    property int hour: 0
    readonly property int hour12: hour % 12 === 0 ? 12 : hour % 12
    property int minute: 0
    property int second: 0
    property int dowFirstDay: 0
    property string timezone
    property bool ntp: false
    property bool dateFormat12Hour: false
    readonly property var regions: ["Africa", "Europe"]

    function getTimezonesForRegion(region) {
        return region === "Europe" ? ["Amsterdam", "Berlin"] : region === "Africa" ? ["Abidjan"] : [];
    }
}
