import QtQuick 2.15
import QtTest 1.15
import "qrc:/"
import "../../theme/widgets/tests/waits.js" as Waits

// The fan panels: columns of the plain inner panel by the cabin's fans,
// unbounded steps, the feet counter, and the values of all fans together
// by panel and display kind.
Item {
    id: host
    width: 1100
    height: 800

    Component { id: airComponent; Air { width: 684; height: 600 } }
    Component { id: t73AirComponent; T73Air { width: 880; height: 800 } }
    Component { id: aussenAirComponent; AussenAir { width: 880; height: 800 } }

    TestCase {
        name: "Air"
        when: windowShown

        function init() {
            airHandler.available = 7;
            airHandler.fanFlags = 0;
            airHandler.faceLevel = 0;
            airHandler.bodyLevel = 0;
            airHandler.feetLevel = 0;
            airHandler.allLevel = 0;
            airHandler.writes = [];
            tanningHandler.tanning = false;
            videoMenuHandler.available = videoMenuHandler.DISPLAY_VIDEO;
        }

        // Taps plus or minus of a column's ring once its debounce is over.
        function step(column, plus) {
            var ring = column.selection;
            var debounce = Waits.timerOf(ring, 120);
            tryVerify(function () { return !debounce.running; }, 10000, "debounce over");
            var area = plus ? ring.plusArea : ring.minusArea;
            mouseClick(area, area.width / 2, area.height / 2);
        }

        function test_columns_data() {
            return [
                {tag: "all fans", available: 7, fanFlags: 0, face: true, feet: true, spacing: 47},
                {tag: "no feet fan", available: 3, fanFlags: 0, face: true, feet: false, spacing: 120},
                {tag: "no face fan", available: 4, fanFlags: 1, face: false, feet: true, spacing: 120},
                {tag: "body alone", available: 3, fanFlags: 1, face: false, feet: false, spacing: 120},
                {tag: "other bits", available: 12, fanFlags: 6, face: true, feet: true, spacing: 47},
            ];
        }

        function test_columns(data) {
            airHandler.available = data.available;
            airHandler.fanFlags = data.fanFlags;
            var page = createTemporaryObject(airComponent, host);
            compare(page.face.visible, data.face);
            compare(page.body.visible, true);
            compare(page.feet.visible, data.feet);
            compare(page.columns.spacing, data.spacing);
            compare(page.face.text, "Gesicht");
            compare(page.body.text, "Körper");
            compare(page.feet.text, "Fuß");
            compare(page.face.imageUrl, "qrc:/icons/innen_hor/gesicht_innen_hor_white.svg");
            compare(page.body.imageUrl, "qrc:/icons/innen_hor/korper_innen_hor_white.svg");
            compare(page.feet.imageUrl, "qrc:/icons/innen_hor/fuss_white.svg");
        }

        // Plus at 10 asks for 11 and minus at 0 for -1: centrald decides.
        function test_stepsAreNotBounded() {
            var page = createTemporaryObject(airComponent, host);
            airHandler.faceLevel = 10;
            airHandler.writes = [];
            step(page.face, true);
            step(page.body, false);
            step(page.body, true);
            compare(airHandler.writes, ["face=11", "face=10", "body=-1", "body=0", "body=1"]);
        }

        // Five presses of plus at feet level 10 switch the picture, a sixth
        // keeps it; ten seconds after the first the count starts afresh,
        // also while presses go on.
        function test_feetCounter() {
            var page = createTemporaryObject(airComponent, host);
            airHandler.feetLevel = 10;
            var timer = Waits.timerOf(page, 10000);
            verify(timer !== null);
            verify(!timer.running);
            var usual = "qrc:/icons/innen_hor/fuss_white.svg";
            var other = "qrc:/icons/innen_hor/fuss_alt_white.svg";
            var pictures = [usual, usual, usual, usual, other, other];
            for (var i = 0; i < pictures.length; i++) {
                step(page.feet, true);
                compare(page.levelFeetCounter, i + 1);
                compare(page.feet.imageUrl, pictures[i], "press " + (i + 1));
                verify(timer.running);
            }
            compare(airHandler.feetLevel, 10);
            tryVerify(function () { return !timer.running; }, 20000, "the ten seconds ran out");
            compare(page.levelFeetCounter, 0);
            compare(page.feet.imageUrl, usual);
            step(page.feet, true);
            compare(page.levelFeetCounter, 1);
            compare(page.feet.imageUrl, usual);
            verify(timer.running);
            // Levels below the top are written and not counted.
            airHandler.feetLevel = 4;
            step(page.feet, true);
            compare(page.levelFeetCounter, 1);
            compare(airHandler.feetLevel, 5);
        }

        function test_allLevel_data() {
            return [
                {tag: "T73Air", component: t73AirComponent, kind: 2, values: [1, 3, 7, 0], prefix: "breeze"},
                {tag: "AussenAir on a T73", component: aussenAirComponent, kind: 4, values: [1, 3, 7, 0], prefix: "air"},
                {tag: "AussenAir on a video display", component: aussenAirComponent, kind: 2, values: [1, 2, 3, 0],
                 prefix: "air"},
                {tag: "AussenAir on a P58", component: aussenAirComponent, kind: 5, values: [1, 2, 3, 0], prefix: "air"},
            ];
        }

        // The buttons in their order write their values; the one equal to
        // the level is active.
        function test_allLevel(data) {
            videoMenuHandler.available = data.kind;
            var page = createTemporaryObject(data.component, host);
            var row = page.breeze || page.buttons;
            compare(row.repeater.count, 4);
            for (var i = 0; i < 4; i++) {
                var button = row.repeater.itemAt(i);
                compare(button.objectName, data.prefix + data.values[i]);
                mouseClick(button);
                compare(airHandler.allLevel, data.values[i]);
                for (var j = 0; j < 4; j++)
                    compare(row.repeater.itemAt(j).active, j === i, "button " + j + " after " + i);
            }
            compare(row.repeater.itemAt(3).text, "Off");
            airHandler.allLevel = 2;
            for (j = 0; j < 4; j++)
                compare(row.repeater.itemAt(j).active, data.values[j] === 2);
        }

        function test_t73AirColumnsAndContrast() {
            airHandler.available = 0;
            airHandler.fanFlags = 1;
            var page = createTemporaryObject(t73AirComponent, host);
            verify(page.body.visible && page.face.visible);
            verify(page.body.x < page.face.x);
            compare(page.body.text, "Body");
            compare(page.face.imageUrl, "qrc:/icons/t73innen/face.svg");
            var button = page.breeze.repeater.itemAt(0);
            compare(button.border.width, 0);
            tanningHandler.tanning = true;
            compare(button.border.width, 3);
            compare(button.border.color, colorHandler.textInactiveHC);
            compare(button.color, colorHandler.baseInactiveHC);
            step(page.face, true);
            compare(airHandler.faceLevel, 1);
        }
    }
}
