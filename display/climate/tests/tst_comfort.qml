import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The comfort panels and the outer on/off and mist panels: what may be
// used, what a switch writes and when, the mist levels, the outline and the
// single spray.
Item {
    id: host
    width: 1100
    height: 1100

    Component { id: comfortComponent; Comfort { width: 684; height: 600 } }
    Component { id: t73ComfortComponent; T73Comfort { width: 880; height: 800 } }
    Component { id: steloComponent; SteloAirAroma { width: 450; height: 1024 } }
    Component { id: aussenAquaComponent; AussenAqua { width: 880; height: 800 } }
    Component { id: aussenAirconComponent; AussenAircon { width: 880; height: 800 } }
    Component { id: aussenAromaComponent; AussenAroma { width: 880; height: 800 } }

    TestCase {
        name: "Comfort"
        when: windowShown

        function init() {
            aromaHandler.aroma = false;
            aromaHandler.selectable = true;
            aromaHandler.percentLeft = 0.5;
            aromaHandler.available = 1;
            aquaHandler.aquaCool = 0;
            aquaHandler.selectable = true;
            aquaHandler.percentLeft = 0.5;
            aquaHandler.available = 1;
            aquaHandler.singleSprayCycle = false;
            airconHandler.aircon = false;
            airconHandler.selectable = true;
            airconHandler.condensateLevel = true;
            airconHandler.available = 1;
            preselectionHandler.aquaCool = 0;
            airHandler.bodyLevel = 0;
            tanningHandler.tanning = false;
        }

        function tapHalf(column, on) {
            var area = on ? column.selection.onArea : column.selection.offArea;
            mouseClick(area, area.width / 2, area.height / 2);
        }

        function test_mistOn_data() {
            return [
                {tag: "Comfort, preselected 3", component: comfortComponent, preselected: 3, level: 3},
                {tag: "Comfort, none preselected", component: comfortComponent, preselected: 0, level: 2},
                {tag: "T73Comfort, preselected 1", component: t73ComfortComponent, preselected: 1, level: 1},
                {tag: "T73Comfort, none preselected", component: t73ComfortComponent, preselected: 0, level: 2},
                {tag: "SteloAirAroma, preselected 3", component: steloComponent, preselected: 3, level: 3},
                {tag: "SteloAirAroma, none preselected", component: steloComponent, preselected: 0, level: 2},
            ];
        }

        // On writes the preselected level or 2; a second on writes nothing
        // (a mist at another level keeps it); off writes 0.
        function test_mistOn(data) {
            preselectionHandler.aquaCool = data.preselected;
            var page = createTemporaryObject(data.component, host);
            tapHalf(page.aqua, true);
            compare(aquaHandler.aquaCool, data.level);
            aquaHandler.aquaCool = data.level === 1 ? 3 : 1;
            var running = aquaHandler.aquaCool;
            tapHalf(page.aqua, true);
            compare(aquaHandler.aquaCool, running);
            tapHalf(page.aqua, false);
            compare(aquaHandler.aquaCool, 0);
        }

        function test_switchesWriteOnlyFlips() {
            var page = createTemporaryObject(comfortComponent, host);
            var changes = 0;
            var count = function () { changes++; };
            aromaHandler.aromaChanged.connect(count);
            airconHandler.airconChanged.connect(count);
            tapHalf(page.aroma, false);
            tapHalf(page.aircon, false);
            compare(changes, 0);
            tapHalf(page.aroma, true);
            tapHalf(page.aircon, true);
            verify(aromaHandler.aroma && airconHandler.aircon);
            compare(changes, 2);
            aromaHandler.aromaChanged.disconnect(count);
            airconHandler.airconChanged.disconnect(count);
        }

        function test_usability_data() {
            return [
                {tag: "all usable", change: function () {}, aroma: true, aqua: true, aircon: true},
                {tag: "aroma not selectable", change: function () { aromaHandler.selectable = false; },
                 aroma: false, aqua: true, aircon: true},
                {tag: "aroma empty", change: function () { aromaHandler.percentLeft = 0; },
                 aroma: false, aqua: true, aircon: true},
                {tag: "mist empty", change: function () { aquaHandler.percentLeft = 0; },
                 aroma: true, aqua: false, aircon: true},
                {tag: "condensate", change: function () { airconHandler.condensateLevel = false; },
                 aroma: true, aqua: true, aircon: false},
                {tag: "air conditioning not selectable", change: function () { airconHandler.selectable = false; },
                 aroma: true, aqua: true, aircon: false},
            ];
        }

        // A unit that may not be used has its switch disabled, its caption
        // at half opacity, and takes no tap.
        function test_usability(data) {
            data.change();
            var page = createTemporaryObject(comfortComponent, host);
            var columns = {aroma: page.aroma, aqua: page.aqua, aircon: page.aircon};
            for (var unit in columns) {
                compare(columns[unit].disabled, !data[unit], unit);
                compare(columns[unit].caption.opacity, data[unit] ? 1 : 0.5, unit);
                tapHalf(columns[unit], true);
            }
            compare(aromaHandler.aroma, data.aroma);
            compare(aquaHandler.aquaCool !== 0, data.aqua);
            compare(airconHandler.aircon, data.aircon);
        }

        // Off: the level buttons take no tap. With the supply empty but the
        // mist on, the switch is disabled and the buttons still work.
        function test_comfortLevelButtons() {
            var page = createTemporaryObject(comfortComponent, host);
            var buttons = [page.mistLevels.level1, page.mistLevels.level2, page.mistLevels.level3];
            buttons.forEach(function (button) { verify(button.disabled); });
            compare(page.outlineArea.opacity, 0.5);
            mouseClick(buttons[1]);
            compare(aquaHandler.aquaCool, 0);
            aquaHandler.aquaCool = 1;
            aquaHandler.percentLeft = 0;
            verify(page.aqua.disabled);
            compare(page.outlineArea.opacity, 1);
            compare(buttons[0].state, "toggled");
            mouseClick(buttons[2]);
            compare(aquaHandler.aquaCool, 3);
            compare(buttons[2].state, "toggled");
            compare(buttons[0].state, "");
            // Centred under the row at -219, 0 and +219.
            var middle = page.width / 2;
            var centres = buttons.map(function (b) { return b.mapToItem(page, b.width / 2, 0).x - middle; });
            compare(centres, [-219, 0, 219]);
        }

        // The outline's vertical sides stand 15 left and 187 right of c,
        // which lies on the mist column's left edge when the outline frames it.
        function framesTheMistColumn(page) {
            var path = page.groupPath;
            return path !== null && path.parent === page.outlineArea
                    && path.c === page.aqua.mapToItem(page.outlineArea, 0, 0).x;
        }

        function test_outlineFollowsTheColumns_data() {
            return [
                {tag: "air conditioning gone", before: {aroma: 1, aircon: 1}, after: {aroma: 1, aircon: 0},
                 spacing: [47, 120], mistFirst: false},
                {tag: "aroma gone and air conditioning back together", before: {aroma: 1, aircon: 0},
                 after: {aroma: 0, aircon: 1}, spacing: [120, 120], mistFirst: true},
                {tag: "aroma back", before: {aroma: 0, aircon: 1}, after: {aroma: 1, aircon: 1},
                 spacing: [120, 47], mistFirst: false},
            ];
        }

        // A change of what is fitted opens or closes the row (47 with all
        // three units, else 120) and draws the outline anew around the mist
        // column where the row has put it, also when two changes come
        // together and the row keeps its width.
        function test_outlineFollowsTheColumns(data) {
            aromaHandler.available = data.before.aroma;
            airconHandler.available = data.before.aircon;
            var page = createTemporaryObject(comfortComponent, host);
            compare(page.columns.spacing, data.spacing[0]);
            tryVerify(function () { return framesTheMistColumn(page); });
            var before = page.groupPath;
            aromaHandler.available = data.after.aroma;
            airconHandler.available = data.after.aircon;
            compare(page.columns.spacing, data.spacing[1]);
            // The row laid out anew: the mist column first once the aroma
            // column has gone, else after it and the spacing.
            tryCompare(page.aqua, "x", data.mistFirst ? 0 : page.aroma.width + data.spacing[1]);
            tryVerify(function () { return page.groupPath !== before && framesTheMistColumn(page); });
            compare(page.groupPath.data[0].strokeColor, "#ffffff");
            tanningHandler.tanning = true;
            compare(page.groupPath.data[0].strokeColor, "#000000");
        }

        // The spray is black while a spray cycle runs; the mist levels
        // switch the mist on from off.
        function test_t73Comfort() {
            var page = createTemporaryObject(t73ComfortComponent, host);
            compare(page.spray.color, "#ffffff");
            mouseClick(page.spray);
            verify(aquaHandler.singleSprayCycle);
            compare(page.spray.color, "#000000");
            aquaHandler.singleSprayCycle = false;
            compare(page.spray.color, "#ffffff");
            var levels = page.mistLevels.repeater;
            compare(levels.itemAt(0).opacity, 0.5);
            mouseClick(levels.itemAt(1));
            compare(aquaHandler.aquaCool, 2);
            compare(levels.itemAt(1).opacity, 1);
            verify(levels.itemAt(1).active);
            aquaHandler.percentLeft = 0;
            compare(page.spray.opacity, 0.5);
            mouseClick(page.spray);
            verify(!aquaHandler.singleSprayCycle);
            mouseClick(levels.itemAt(2));
            compare(aquaHandler.aquaCool, 3);
            aquaHandler.available = 0;
            verify(!page.mistLevels.visible && !page.aqua.visible);
        }

        function test_stelo() {
            var page = createTemporaryObject(steloComponent, host);
            mouseClick(page.air.selection.plusArea);
            compare(airHandler.bodyLevel, 1);
            tapHalf(page.aroma, true);
            verify(aromaHandler.aroma);
            aromaHandler.aroma = false;
            aromaHandler.available = 0;
            verify(!page.aroma.visible);
            verify(page.aroma.disabled);
            aquaHandler.aquaCool = 2;
            compare(page.mistLevels.level2.state, "toggled");
            mouseClick(page.mistLevels.level1);
            compare(aquaHandler.aquaCool, 1);
        }

        function test_outerPanels_data() {
            return [
                {tag: "mist", component: aussenAquaComponent, values: [1, 2, 3, 0],
                 read: function () { return aquaHandler.aquaCool; },
                 block: function () { aquaHandler.percentLeft = 0; }},
                {tag: "mist not fitted", component: aussenAquaComponent, values: [1, 2, 3, 0],
                 read: function () { return aquaHandler.aquaCool; },
                 block: function () { aquaHandler.available = 0; }},
                {tag: "air conditioning", component: aussenAirconComponent, values: [true, false],
                 read: function () { return airconHandler.aircon; },
                 block: function () { airconHandler.condensateLevel = false; }},
                {tag: "air conditioning not fitted", component: aussenAirconComponent, values: [true, false],
                 read: function () { return airconHandler.aircon; },
                 block: function () { airconHandler.available = 0; }},
                {tag: "aroma", component: aussenAromaComponent, values: [true, false],
                 read: function () { return aromaHandler.aroma; },
                 block: function () { aromaHandler.selectable = false; }},
            ];
        }

        // Each button writes its value and is the one drawn active; blocked,
        // all are at half opacity and take no tap.
        function test_outerPanels(data) {
            var page = createTemporaryObject(data.component, host);
            compare(page.playVideo, false);
            var buttons = page.buttons.repeater;
            for (var i = 0; i < data.values.length; i++) {
                mouseClick(buttons.itemAt(i));
                compare(data.read(), data.values[i]);
                verify(buttons.itemAt(i).active);
            }
            mouseClick(buttons.itemAt(0));
            data.block();
            for (i = 0; i < data.values.length; i++)
                compare(buttons.itemAt(i).opacity, 0.5);
            mouseClick(buttons.itemAt(data.values.length - 1));
            compare(data.read(), data.values[0]);
        }
    }
}
