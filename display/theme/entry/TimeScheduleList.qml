import QtQuick 2.15
import "ScheduleString.js" as ScheduleString

// Keeps the rows of a stored schedule in creation order and asks its page to
// write the joined string after every change a row reports.
TimeScheduleListForm {
    id: list

    readonly property int maxRows: 7
    property var rows: []
    // Names rows "schedule-N"; never reset, so a name is never reused.
    property int counter: 0

    signal writeRequested(string text)

    Component {
        id: rowComponent
        TimeSchedule {}
    }

    function addRow(entry) {
        var row = rowComponent.createObject(rowColumn, {objectName: "schedule-" + counter});
        if (row === null) {
            console.log("creation error: " + rowComponent.errorString());
            return null;
        }
        counter++;
        row.width = Qt.binding(function () { return list.width; });
        row.deleted.connect(remove);
        row.weekdaySelected.connect(write);
        row.onTimeChanged.connect(write);
        row.offTimeChanged.connect(write);
        if (entry !== undefined)
            row.preset(entry);
        if (rows.length === 0)
            row.upperDivVisible = false;
        rows = rows.concat([row]);
        return row;
    }

    function write() {
        writeRequested(ScheduleString.join(rows.map(function (row) { return row.getScheduleString(); })));
    }

    function remove(name) {
        rows = rows.filter(function (row) { return row.objectName !== name; });
        write();
    }

    function apply(schedule) {
        rows.forEach(function (row) { row.destroy(); });
        rows = [];
        ScheduleString.entries(schedule).forEach(function (entry) { addRow(entry); });
    }

    full: rows.length >= maxRows
    addArea.enabled: available
    addArea.onClicked: {
        if (rows.length < maxRows)
            addRow();
    }
}
