import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The service panels of water mist, aroma and air conditioning: the values
// as shown, unbounded steps, the hold-to-activate buttons and the cabin
// aroma schedule.
Item {
    id: host
    width: 900
    height: 2600

    Component { id: aquaComponent; AquaMenu { width: 820; height: 2500 } }
    Component { id: aromaComponent; AromaMenu { width: 820; height: 2500 } }
    Component { id: airconComponent; AirconMenu { width: 820; height: 400 } }

    TestCase {
        name: "ServicePanels"
        when: windowShown

        function init() {
            aquaHandler.cycleTime = 90;
            aquaHandler.percentLeft = 0.5;
            aquaHandler.selectable = true;
            aquaHandler.testMode = false;
            aquaHandler.testCycles = 0;
            aquaHandler.initProcesses = 0;
            aquaHandler.historyResets = 0;
            aromaHandler.cycleTime = 90;
            aromaHandler.aromaDuration = 2;
            aromaHandler.cabinAroma = true;
            aromaHandler.cabinAromaCycles = 2;
            aromaHandler.cabinSchedule = "";
            aromaHandler.scheduleWrites = [];
            aromaHandler.testCycles = 0;
            aromaHandler.historyResets = 0;
            airconHandler.selectable = true;
            configMenuHandler.authLevel = 3;
        }

        function tap(area) {
            mouseClick(area, area.width / 2, area.height / 2);
        }

        function test_aquaValues() {
            var page = createTemporaryObject(aquaComponent, host);
            compare(page.caption, "Aqua Cool");
            compare(page.cycleRow.value, "1.5");
            tap(page.cycleRow.plusArea);
            compare(aquaHandler.cycleTime, 120);
            compare(page.cycleRow.value, "2.0");
            aquaHandler.percentLeft = 0.456;
            compare(page.levelRow.value, "46");
            aquaHandler.cycleTime = 0;
            tap(page.cycleRow.minusArea);
            compare(aquaHandler.cycleTime, -30);
            tap(page.selectableSwitch.touchArea);
            compare(aquaHandler.selectable, false);
            tap(page.testModeSwitch.touchArea);
            compare(aquaHandler.testMode, true);
        }

        function test_aromaValues() {
            var page = createTemporaryObject(aromaComponent, host);
            compare(page.durationRow.value, "2.0");
            tap(page.durationRow.minusArea);
            compare(aromaHandler.aromaDuration, 1.5);
            compare(page.durationRow.value, "1.5");
            tap(page.cycleRow.plusArea);
            compare(aromaHandler.cycleTime, 120);
            aromaHandler.cabinAromaCycles = 0;
            tap(page.cyclesRow.minusArea);
            compare(aromaHandler.cabinAromaCycles, -1);
            tap(page.cabinAromaSwitch.touchArea);
            compare(aromaHandler.cabinAroma, false);
        }

        function test_airconSwitch() {
            var page = createTemporaryObject(airconComponent, host);
            compare(page.caption, "Klima/Lüftung");
            verify(page.selectableSwitch.checked);
            tap(page.selectableSwitch.touchArea);
            compare(airconHandler.selectable, false);
            verify(!page.selectableSwitch.checked);
        }

        function test_holds_data() {
            return [
                {tag: "mist reset", component: aquaComponent, row: "resetRow",
                 count: function () { return aquaHandler.historyResets; }},
                {tag: "mist test cycle", component: aquaComponent, row: "testRow",
                 count: function () { return aquaHandler.testCycles; }},
                {tag: "mist priming", component: aquaComponent, row: "initRow",
                 count: function () { return aquaHandler.initProcesses; }},
                {tag: "aroma reset", component: aromaComponent, row: "resetRow",
                 count: function () { return aromaHandler.historyResets; }},
                {tag: "aroma test cycle", component: aromaComponent, row: "testRow",
                 count: function () { return aromaHandler.testCycles; }},
            ];
        }

        // A short press sends nothing, nor does one the scrolling takes
        // over; a press held past two seconds sends one command, however
        // long it is held.
        function test_holds(data) {
            var page = createTemporaryObject(data.component, host);
            var row = page[data.row];
            var area = row.button.touchArea;
            var timer = row.holdTimer;
            compare(timer.interval, 2000);
            compare(row.unit, "Zum Aktivieren 2s halten");
            mousePress(area, area.width / 2, area.height / 2);
            verify(timer.running);
            wait(1500);
            mouseRelease(area, area.width / 2, area.height / 2);
            verify(!timer.running);
            compare(data.count(), 0);
            mousePress(area, area.width / 2, area.height / 2);
            area.canceled();
            verify(!timer.running);
            mouseRelease(area, area.width / 2, area.height / 2);
            mousePress(area, area.width / 2, area.height / 2);
            tryVerify(function () { return data.count() === 1; }, 10000, "one command after the hold");
            wait(500);
            mouseRelease(area, area.width / 2, area.height / 2);
            compare(data.count(), 1);
        }

        function dayOf(row) {
            return findChild(row, "day0");
        }

        // Empty entries are skipped; a change writes the rows joined by one
        // ",", a deletion too.
        function test_scheduleRoundTrip() {
            aromaHandler.cabinSchedule = "6:0#7:0#1,,8:0#9:0#2";
            var page = createTemporaryObject(aromaComponent, host);
            var rows = page.scheduleList.rows;
            compare(rows.length, 2);
            compare(rows[0].objectName, "schedule-0");
            compare(rows[1].objectName, "schedule-1");
            verify(!rows[0].upperDivVisible);
            mouseClick(dayOf(rows[1]));
            mouseClick(dayOf(rows[1]));
            compare(aromaHandler.cabinSchedule, "6:0#7:0#1,8:0#9:0#2");
            rows[1].deleteSchedule();
            compare(aromaHandler.cabinSchedule, "6:0#7:0#1");
            page.scheduleList.rows[0].deleteSchedule();
            compare(aromaHandler.cabinSchedule, "");
        }

        // Eight stored entries show eight rows; the "+" adds rows up to
        // seven only, and adding writes nothing. The "+" stays at seven and
        // more; the block grows by 135 a row and not at a press on a full list.
        function test_scheduleLimit() {
            var eight = "1:0#2:0#1,2:0#3:0#2,3:0#4:0#4,4:0#5:0#8,5:0#6:0#16,6:0#7:0#32,7:0#8:0#64,8:0#9:0#127";
            aromaHandler.cabinSchedule = eight;
            aromaHandler.scheduleWrites = [];
            var page = createTemporaryObject(aromaComponent, host);
            var add = findChild(page.scheduleList, "scheduleAdd");
            compare(page.scheduleList.rows.length, 8);
            verify(add.visible);
            tap(page.scheduleList.addArea);
            compare(page.scheduleList.rows.length, 8);
            aromaHandler.cabinSchedule = "1:0#2:0#1,2:0#3:0#2,3:0#4:0#4,4:0#5:0#8,5:0#6:0#16,6:0#7:0#32";
            configMenuHandler.authLevel = 1;
            compare(page.scheduleList.rows.length, 6);
            var block = page.scheduleSection;
            tryCompare(findChild(page.scheduleList, "scheduleRows"), "height", 6 * 135);
            var six = block.height;
            aromaHandler.scheduleWrites = [];
            tap(page.scheduleList.addArea);
            compare(page.scheduleList.rows.length, 7);
            tryCompare(block, "height", six + 135);
            verify(add.visible);
            tap(page.scheduleList.addArea);
            compare(page.scheduleList.rows.length, 7);
            compare(block.height, six + 135);
            verify(add.visible);
            compare(aromaHandler.scheduleWrites, []);
            page.scheduleList.rows[6].deleteSchedule();
            tryCompare(block, "height", six);
        }

        // The rows are built at creation and at a login change only; the
        // cabin aroma switched off hides them and keeps them.
        function test_scheduleShownWithCabinAroma() {
            aromaHandler.cabinSchedule = "6:0#7:0#1";
            var page = createTemporaryObject(aromaComponent, host);
            compare(page.scheduleSection.caption, "Zeitplan");
            verify(page.scheduleSection.visible);
            aromaHandler.cabinSchedule = "6:0#7:0#1,8:0#9:0#2";
            compare(page.scheduleList.rows.length, 1);
            aromaHandler.cabinAroma = false;
            verify(!page.scheduleSection.visible);
            compare(page.scheduleList.rows.length, 1);
            configMenuHandler.authLevel = 0;
            compare(page.scheduleList.rows.length, 2);
            aromaHandler.cabinAroma = true;
            verify(page.scheduleSection.visible);
        }
    }
}
