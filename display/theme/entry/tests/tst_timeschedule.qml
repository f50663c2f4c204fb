import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The schedule row: preset, the string it gives, editing the times and the
// days, deleting; and the list of rows: a stored string through rows and
// back, the "+" area, row names.
Item {
    id: host
    width: 900
    height: 1200

    Component { id: rowComponent; TimeSchedule {} }
    Component { id: spyComponent; SignalSpy {} }

    // The list the host pages keep their rows in; it reports the joined
    // string to write.
    TimeScheduleList {
        id: page
        width: 820

        property string written: ""
        property int writes: 0

        onWriteRequested: {
            written = text;
            writes++;
        }
    }

    TestCase {
        name: "TimeSchedule"
        when: windowShown

        property var row

        function init() {
            row = createTemporaryObject(rowComponent, host, {y: 700});
            verify(row !== null);
        }

        function cleanup() {
            page.apply("");
            page.writes = 0;
        }

        function tapIn(name) {
            var item = findChild(row, name);
            verify(item !== null, name);
            mouseClick(item, item.width / 2, item.height / 2);
        }

        function spyOn(signalName) {
            return createTemporaryObject(spyComponent, host, {target: row, signalName: signalName});
        }

        function dayColours() {
            var colours = [];
            for (var i = 0; i < 7; i++)
                colours.push(String(findChild(row, "day" + i).color));
            return colours;
        }

        function test_preset_data() {
            return [
                {tag: "weekend", entry: "8:5#20:0#96", on: "08:05", off: "20:00", days: 96, string: "8:5#20:0#96"},
                {tag: "leading zeros", entry: "08:05#20:00#96", on: "08:05", off: "20:00", days: 96, string: "8:5#20:0#96"},
                {tag: "two fields", entry: "8:5#20:0", on: "07:30", off: "21:15", days: 3, string: "7:30#21:15#3"},
                {tag: "on time unchanged", entry: "8#20:0#1", on: "07:30", off: "20:00", days: 1, string: "7:30#20:0#1"},
                {tag: "fourth field", entry: "8:5#20:0#31#x", on: "08:05", off: "20:00", days: 31, string: "8:5#20:0#31"},
                {tag: "hour 25", entry: "25:0#1:0#0", on: "25:00", off: "01:00", days: 0, string: "25:0#1:0#0"},
                {tag: "garbage days", entry: "1:0#2:0#zz", on: "01:00", off: "02:00", days: 3, string: "1:0#2:0#3"},
            ];
        }

        function test_preset(data) {
            row.onHour = 7;
            row.onMinute = 30;
            row.offHour = 21;
            row.offMinute = 15;
            row.selectedDays = 3;
            var spies = ["weekdaySelected", "onTimeChanged", "offTimeChanged", "deleted"].map(spyOn);
            if (data.tag === "two fields")
                ignoreWarning("Invalid time schedule preset: 8:5#20:0");
            row.preset(data.entry);
            compare(findChild(row, "onTime").text, data.on);
            compare(findChild(row, "offTime").text, data.off);
            compare(row.selectedDays, data.days);
            compare(row.getScheduleString(), data.string);
            spies.forEach(function (spy) { compare(spy.count, 0, spy.signalName); });
        }

        function test_dayBits() {
            compare([row.monday, row.tuesday, row.wednesday, row.thursday, row.friday, row.saturday, row.sunday],
                    [1, 2, 4, 8, 16, 32, 64]);
            row.preset("8:5#20:0#96");
            compare(dayColours(), ["#ffffff", "#ffffff", "#ffffff", "#ffffff", "#ffffff", "#fec900", "#fec900"]);
        }

        function test_toggleDay() {
            var spy = spyOn("weekdaySelected");
            tapIn("day0");
            tapIn("day0");
            tapIn("day6");
            compare(spy.signalArguments.map(function (a) { return a[0]; }), [1, 0, 64]);
            compare(row.selectedDays, 64);
        }

        function test_editingOneFieldAtATime() {
            verify(!findChild(row, "minusOn").visible);
            tapIn("onHourField");
            verify(row.changingOnHours);
            verify(findChild(row, "minusOn").visible && findChild(row, "plusOn").visible);
            verify(!findChild(row, "minusOff").visible);
            compare(String(findChild(row, "onHourField").color), "#fec900");
            tapIn("offMinuteField");
            verify(!row.changingOnHours);
            verify(row.changingOffMinutes);
            verify(!findChild(row, "minusOn").visible);
            verify(findChild(row, "plusOff").visible);
            tapIn("offMinuteField");
            verify(!row.changingOffMinutes);
            verify(!findChild(row, "plusOff").visible);
        }

        function test_step_data() {
            return [
                {tag: "on hour minus at 0", field: "onHourField", button: "minusOn", signal: "onTimeChanged", args: [23, 0]},
                {tag: "on hour plus at 23", preset: "23:59#0:0#0", field: "onHourField", button: "plusOn", signal: "onTimeChanged", args: [0, 59]},
                {tag: "on minute plus at 59", preset: "5:59#0:0#0", field: "onMinuteField", button: "plusOn", signal: "onTimeChanged", args: [5, 0]},
                {tag: "on minute minus at 0", field: "onMinuteField", button: "minusOn", signal: "onTimeChanged", args: [0, 59]},
                {tag: "off hour plus", preset: "0:0#8:10#0", field: "offHourField", button: "plusOff", signal: "offTimeChanged", args: [9, 10]},
                {tag: "off minute minus at 0", preset: "0:0#8:0#0", field: "offMinuteField", button: "minusOff", signal: "offTimeChanged", args: [8, 59]},
                {tag: "hour 25 plus", preset: "25:0#0:0#0", field: "onHourField", button: "plusOn", signal: "onTimeChanged", args: [2, 0]},
                {tag: "hour 25 minus", preset: "25:0#0:0#0", field: "onHourField", button: "minusOn", signal: "onTimeChanged", args: [24, 0]},
                {tag: "off minute 61 minus", preset: "0:0#3:61#0", field: "offMinuteField", button: "minusOff", signal: "offTimeChanged", args: [3, 60]},
            ];
        }

        function test_step(data) {
            if (data.preset)
                row.preset(data.preset);
            var spy = spyOn(data.signal);
            tapIn(data.field);
            tapIn(data.button);
            compare(spy.count, 1);
            compare([spy.signalArguments[0][0], spy.signalArguments[0][1]], data.args);
        }

        function test_deleteSchedule() {
            var deleted = spyOn("deleted");
            var named = createTemporaryObject(rowComponent, host, {objectName: "schedule-4"});
            deleted.target = named;
            mouseClick(named, named.width - 24, 95);
            compare(deleted.count, 1);
            compare(deleted.signalArguments[0][0], "schedule-4");
            tryVerify(function () { return deleted.target === null; });
        }

        function test_width_data() {
            return [
                {tag: "inner", application: 1, width: 564},
                {tag: "standing", application: 3, width: 540},
                {tag: "other", application: 4, width: 820},
            ];
        }

        function test_width(data) {
            eventHandlerManager.application = data.application;
            compare(row.width, data.width);
            eventHandlerManager.application = 4;
        }

        function test_roundTrip_data() {
            return [
                {tag: "empty", stored: "", rows: 0, written: ""},
                {tag: "one", stored: "6:30#22:0#31", rows: 1, written: "6:30#22:0#31"},
                {tag: "empty entries", stored: "6:0#7:0#1,,8:0#9:0#2,", rows: 2, written: "6:0#7:0#1,8:0#9:0#2"},
                {tag: "leading zeros", stored: "06:00#07:05#1", rows: 1, written: "6:0#7:5#1"},
                {tag: "odd entry", stored: "x,8:0#9:0#2", rows: 2, written: "0:0#0:0#0,8:0#9:0#2"},
                {tag: "eight entries", stored: "1:0#2:0#1,2:0#3:0#2,3:0#4:0#4,4:0#5:0#8,5:0#6:0#16,6:0#7:0#32,7:0#8:0#64,8:0#9:0#127",
                 rows: 8, written: "1:0#2:0#1,2:0#3:0#2,3:0#4:0#4,4:0#5:0#8,5:0#6:0#16,6:0#7:0#32,7:0#8:0#64,8:0#9:0#127"},
            ];
        }

        // The stored string through rows and back: a toggle of the last
        // row's Monday, twice, makes the page write.
        function test_roundTrip(data) {
            if (data.tag === "odd entry")
                ignoreWarning("Invalid time schedule preset: x");
            page.apply(data.stored);
            compare(page.rows.length, data.rows);
            if (data.rows === 0)
                return;
            verify(!page.rows[0].upperDivVisible);
            if (data.rows > 1)
                verify(page.rows[1].upperDivVisible);
            var last = page.rows[data.rows - 1];
            var monday = findChild(last, "day0");
            mouseClick(monday, 10, 10);
            mouseClick(monday, 10, 10);
            compare(page.written, data.written);
        }

        function test_deletingTheOnlyRowWritesEmpty() {
            page.apply("6:30#22:0#31");
            var only = page.rows[0];
            only.deleteSchedule();
            compare(page.writes, 1);
            compare(page.written, "");
        }

        function test_addAreaStopsAtSevenRows_data() {
            return [
                {tag: "kept when full", addHiddenWhenFull: false},
                {tag: "hidden when full", addHiddenWhenFull: true},
            ];
        }

        // Seven rows at most; a press on a "+" kept at seven does nothing,
        // and one hidden at seven comes back when a row goes.
        function test_addAreaStopsAtSevenRows(data) {
            page.available = true;
            page.addHiddenWhenFull = data.addHiddenWhenFull;
            var add = findChild(page, "scheduleAddArea");
            var shown = findChild(page, "scheduleAdd");
            for (var i = 0; i < 6; i++)
                mouseClick(add, add.width / 2, add.height / 2);
            compare(page.rows.length, 6);
            verify(shown.visible);
            mouseClick(add, add.width / 2, add.height / 2);
            compare(page.rows.length, 7);
            compare(shown.visible, !data.addHiddenWhenFull);
            if (shown.visible) {
                mouseClick(add, add.width / 2, add.height / 2);
                compare(page.rows.length, 7);
            }
            compare(page.writes, 0);
            page.rows[3].deleteSchedule();
            compare(page.rows.length, 6);
            tryVerify(function () { return shown.visible; });
            compare(page.writes, 1);
            page.addHiddenWhenFull = false;
        }

        function test_rowsStand135Apart_data() {
            return [0, 1, 2, 7, 8].map(function (count) { return {tag: count + " rows", rows: count}; });
        }

        // Each row 125 high with its gap, 135 a row: the rows of the list
        // 135 apart and the list 135 higher for each row.
        function test_rowsStand135Apart(data) {
            var entries = [];
            for (var i = 0; i < data.rows; i++)
                entries.push(i + ":0#" + (i + 1) + ":0#1");
            page.apply(entries.join(","));
            compare(page.rows.length, data.rows);
            var rows = findChild(page, "scheduleRows");
            tryCompare(rows, "height", 135 * data.rows);
            page.rows.forEach(function (row, index) {
                compare(row.height, 125);
                compare(row.y, 135 * index);
            });
            compare(findChild(page, "scheduleAdd").y, 135 * data.rows);
        }

        function test_rowNamesAreNeverReused() {
            page.apply("1:0#2:0#1,2:0#3:0#2");
            var first = page.counter;
            compare(page.rows.map(function (row) { return row.objectName; }),
                    ["schedule-" + (first - 2), "schedule-" + (first - 1)]);
            page.apply("1:0#2:0#1");
            compare(page.rows[0].objectName, "schedule-" + first);
        }

        function test_notAvailableHidesTheAddArea() {
            page.available = false;
            verify(!findChild(page, "scheduleAdd").visible);
            page.available = true;
            verify(findChild(page, "scheduleAdd").visible);
        }
    }
}
