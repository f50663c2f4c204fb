import QtQuick 2.15
import "ScheduleString.js" as ScheduleString

// Reports the user's changes by signal; the host writes the joined string.
TimeScheduleComponent {
    id: row

    readonly property int monday: 1
    readonly property int tuesday: 2
    readonly property int wednesday: 4
    readonly property int thursday: 8
    readonly property int friday: 16
    readonly property int saturday: 32
    readonly property int sunday: 64

    signal deleted(string objectName)
    signal weekdaySelected(int days)
    signal onTimeChanged(int hour, int min)
    signal offTimeChanged(int hour, int min)

    function preset(schedule) {
        var entry = ScheduleString.parseEntry(schedule);
        if (entry === null) {
            console.warn("Invalid time schedule preset: " + schedule);
            return;
        }
        if (entry.on !== null) {
            onHour = entry.on[0];
            onMinute = entry.on[1];
        }
        if (entry.off !== null) {
            offHour = entry.off[0];
            offMinute = entry.off[1];
        }
        if (entry.days >= 0)
            selectedDays = entry.days;
    }

    function getScheduleString() {
        return ScheduleString.formatEntry(onHour, onMinute, offHour, offMinute, selectedDays);
    }

    function deleteSchedule() {
        deleted(objectName);
        destroy();
    }

    // Makes the field the one being edited, or ends its editing.
    function toggleField(field) {
        var editing = !row[field];
        changingOnHours = false;
        changingOnMinutes = false;
        changingOffHours = false;
        changingOffMinutes = false;
        row[field] = editing;
    }

    // Plus wraps past the top of the range, minus wraps only at 0: a preset
    // value out of range (an hour of 25) steps down one at a time.
    function stepped(value, delta, range) {
        if (delta > 0)
            return (value + 1) % range;
        return value === 0 ? range - 1 : value - 1;
    }

    function stepOn(delta) {
        if (changingOnHours)
            onHour = stepped(onHour, delta, 24);
        else
            onMinute = stepped(onMinute, delta, 60);
        onTimeChanged(onHour, onMinute);
    }

    function stepOff(delta) {
        if (changingOffHours)
            offHour = stepped(offHour, delta, 24);
        else
            offMinute = stepped(offMinute, delta, 60);
        offTimeChanged(offHour, offMinute);
    }

    hourOnArea.onClicked: toggleField("changingOnHours")
    minuteOnArea.onClicked: toggleField("changingOnMinutes")
    hourOffArea.onClicked: toggleField("changingOffHours")
    minuteOffArea.onClicked: toggleField("changingOffMinutes")
    minusOn.onClicked: stepOn(-1)
    plusOn.onClicked: stepOn(1)
    minusOff.onClicked: stepOff(-1)
    plusOff.onClicked: stepOff(1)
    binArea.onClicked: deleteSchedule()
    dayButtons.onItemAdded: {
        var bit = 1 << index;
        item.touchArea.clicked.connect(function () {
            selectedDays ^= bit;
            weekdaySelected(selectedDays);
        });
    }
}
