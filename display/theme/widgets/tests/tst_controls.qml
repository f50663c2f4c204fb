import QtQuick 2.15
import QtTest 1.15
import "qrc:/"
import "waits.js" as Waits

// Slider, combo box and the clock and session-time display.
Item {
    id: host
    width: 800
    height: 600

    Component { id: spyComponent; SignalSpy {} }
    Component { id: slider; LumeSlider { width: 240; height: 40 } }
    Component { id: comboBox; LumeComboBox { model: ["Deutsch", "English", "Français"] } }
    // A page turned as the standing cabin's window turns its pages: by 270
    // degrees about its top-left corner, which stands at the host's
    // bottom-left corner; the box holds twenty entries.
    Component {
        id: turnedPage
        Item {
            property alias box: box
            y: 600
            width: 600
            height: 800
            rotation: 270
            transformOrigin: Item.TopLeft
            LumeComboBox {
                id: box
                model: ["Entry 0", "Entry 1", "Entry 2", "Entry 3", "Entry 4", "Entry 5", "Entry 6",
                        "Entry 7", "Entry 8", "Entry 9", "Entry 10", "Entry 11", "Entry 12", "Entry 13",
                        "Entry 14", "Entry 15", "Entry 16", "Entry 17", "Entry 18", "Entry 19"]
            }
        }
    }
    Component { id: time; Time {} }

    TestCase {
        name: "Controls"
        when: windowShown

        function resetHandlers() {
            tanningHandler.tanning = false;
            tanningHandler.elapsedMin = 0;
            tanningHandler.elapsedSec = 0;
            dateTimeHandler.hour = 0;
            dateTimeHandler.minute = 0;
            dateTimeHandler.second = 0;
            dateTimeHandler.dateFormat12Hour = false;
            eventHandlerManager.application = eventHandlerManager.APPLICATION_T73INNEN;
        }

        function init() { resetHandlers(); }
        function cleanup() { resetHandlers(); }

        function make(component, properties) {
            var widget = createTemporaryObject(component, host, properties || {});
            verify(widget !== null);
            return widget;
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, host, {target: target, signalName: signalName});
        }

        function role(name, highContrast) {
            return String(colorHandler[name + (highContrast ? "HC" : "")]);
        }

        // LumeSlider (240 wide: usable from x = 12 to x = 228)

        function test_sliderTouch_data() {
            return [
                {tag: "left end", x: 12, emitted: [0]},
                {tag: "right end", x: 228, emitted: [1]},
                {tag: "middle", x: 120, emitted: [0.5]},
                {tag: "left of the line", x: 5, emitted: []},
                {tag: "right of the line", x: 235, emitted: []},
            ];
        }

        function test_sliderTouch(data) {
            var widget = make(slider);
            var spy = spyOn(widget, "userValueChanged");
            mouseClick(widget, data.x, 20);
            compare(spy.count, data.emitted.length);
            for (var i = 0; i < data.emitted.length; i++)
                fuzzyCompare(spy.signalArguments[i][0], data.emitted[i], 1e-9);
            compare(widget.value, 0.5, "the handle waits for the panel");
        }

        function test_sliderDrag() {
            var widget = make(slider);
            var spy = spyOn(widget, "userValueChanged");
            mousePress(widget, 66, 20);
            compare(spy.count, 0);
            mouseMove(widget, 120, 20);
            mouseMove(widget, 236, 20);
            mouseMove(widget, 174, 20);
            mouseRelease(widget, 174, 20);
            var values = spy.signalArguments.map(function (args) { return args[0]; });
            verify(values.length >= 3, values);
            fuzzyCompare(values[0], 0.5, 1e-9);
            verify(values.indexOf(224 / 216) < 0, "nothing beyond the right end");
            fuzzyCompare(values[values.length - 1], 0.75, 1e-9);
        }

        function test_sliderOnlyLeftButton() {
            var widget = make(slider);
            var spy = spyOn(widget, "userValueChanged");
            mouseClick(widget, 120, 20, Qt.RightButton);
            compare(spy.count, 0);
        }

        function test_sliderDrawing_data() {
            return [
                {tag: "at 0: no left line", value: 0, ring: 12, left: false, right: true},
                {tag: "middle", value: 0.5, ring: 120, left: true, right: true},
                {tag: "at 1: no right line", value: 1, ring: 228, left: true, right: false},
                {tag: "session", value: 0.5, ring: 120, left: true, right: true, tanning: true},
            ];
        }

        function test_sliderDrawing(data) {
            tanningHandler.tanning = !!data.tanning;
            var widget = make(slider, {value: data.value});
            // paths in the shape's coordinates, compared in the slider's
            var shape = widget.children[0];
            var paths = {};
            for (var i = 0; i < shape.data.length; i++)
                paths[shape.data[i].objectName] = shape.data[i];
            var colour = role("textInactive", !!data.tanning);
            compare(paths.ring.pathElements[0].centerX + shape.x, data.ring);
            compare(paths.ring.pathElements[0].radiusX, 12);
            compare(paths.ring.strokeWidth, 4);
            compare(String(paths.ring.strokeColor), colour);
            compare(String(paths.leftLine.strokeColor), data.left ? colour : "#00000000");
            compare(String(paths.rightLine.strokeColor), data.right ? colour : "#00000000");
            compare(paths.leftLine.startX + shape.x, 12);
            compare(paths.leftLine.pathElements[0].x + shape.x, data.ring - 12);
            compare(paths.rightLine.startX + shape.x, data.ring + 12);
            compare(paths.rightLine.pathElements[0].x + shape.x, 228);
        }

        // LumeComboBox

        function test_comboBoxLook() {
            var box = make(comboBox);
            compare([box.width, box.height], [180, 40]);
            compare(String(box.background.color), "#ffffff");
            compare(String(box.background.border.color), "#fec900");
            compare([box.background.border.width, box.background.radius], [2, 3]);
            compare([box.indicator.width, box.indicator.height], [12, 8]);
            compare(box.contentItem.text, "Deutsch");
            compare(box.contentItem.leftPadding, 5);
            compare(box.contentItem.textFormat, Text.PlainText);
        }

        function test_comboBoxListRotation_data() {
            return [
                {tag: "standing cabin", application: eventHandlerManager.APPLICATION_STELO, angle: 270},
                {tag: "T73 inner", application: eventHandlerManager.APPLICATION_T73INNEN, angle: 0},
                {tag: "plain inner", application: eventHandlerManager.APPLICATION_INNEN, angle: 0},
            ];
        }

        function test_comboBoxListRotation(data) {
            eventHandlerManager.application = data.application;
            var box = make(comboBox);
            mouseClick(box);
            tryCompare(box.popup, "opened", true);
            compare(box.popup.list.transform[0].angle, data.angle);
            if (data.angle === 0) {
                compare(box.popup.y, box.height - 1);
                compare(box.popup.width, box.width);
            }
            box.popup.close();
        }

        // On the turned page the list lies directly below the box (or above
        // it, where there is more room) and runs to the window's edge or the
        // page's top; entries well down it are shown and can be picked.
        function test_comboBoxTurnedList_data() {
            return [
                // The box's lower edge 140 px from the window's left edge:
                // 660 px of room below it.
                {tag: "below", boxY: 100, firstRowY: 140, length: 658},
                // 160 px below, 600 px above: the list opens above.
                {tag: "above", boxY: 600, firstRowY: 2, length: 598},
            ];
        }

        function test_comboBoxTurnedList(data) {
            eventHandlerManager.application = eventHandlerManager.APPLICATION_STELO;
            var page = make(turnedPage);
            var box = page.box;
            box.x = 20;
            box.y = data.boxY;
            var activated = spyOn(box, "activated");
            mouseClick(box);
            tryCompare(box.popup, "opened", true);
            var list = box.popup.list;
            compare(list.count, 20);
            compare(list.height, data.length);
            // Entries 0 to 12 inside the list and the window.
            function shownThroughTwelve() {
                for (var index = 0; index <= 12; ++index) {
                    var row = list.itemAtIndex(index);
                    if (!row || !list.contains(list.mapFromItem(row, row.width / 2, row.height / 2)))
                        return false;
                    var inWindow = row.mapToItem(null, row.width / 2, row.height / 2);
                    if (inWindow.x < 0 || inWindow.x >= 800 || inWindow.y < 0 || inWindow.y >= 600)
                        return false;
                }
                return true;
            }
            tryVerify(shownThroughTwelve, 1000);
            var first = list.itemAtIndex(0).mapToItem(page, 0, 0);
            fuzzyCompare(first.x, 21, 0.5);
            fuzzyCompare(first.y, data.firstRowY, 0.5);

            mouseClick(list.itemAtIndex(12));
            compare(activated.count, 1);
            compare(activated.signalArguments[0][0], 12);
            tryCompare(box.popup, "visible", false);
            compare(box.currentText, "Entry 12");
        }

        function test_comboBoxActivates() {
            var box = make(comboBox);
            var activated = spyOn(box, "activated");
            mouseClick(box);
            tryCompare(box.popup, "opened", true);
            var list = box.popup.list;
            compare(list.count, 3);
            tryVerify(function () { return list.itemAtIndex(2) !== null; }, 1000);
            var row = list.itemAtIndex(2);
            compare(row.width, box.width);
            mouseClick(row);
            compare(activated.count, 1);
            compare(activated.signalArguments[0][0], 2);
            tryCompare(box.popup, "visible", false);
        }

        // Time (395 x 150, 485 wide in the 12-hour clock)

        function setClock(hour, minute, second, twelve) {
            dateTimeHandler.dateFormat12Hour = twelve;
            dateTimeHandler.hour = hour;
            dateTimeHandler.minute = minute;
            dateTimeHandler.second = second;
        }

        function test_clockNumbers_data() {
            return [
                {tag: "09:05, 24-hour", hour: 9, minute: 5, twelve: false, left: "09", right: "05", width: 395},
                {tag: "21:05, 12-hour", hour: 21, minute: 5, twelve: true, left: "09", right: "05", width: 485, pm: true},
                {tag: "09:05, 12-hour", hour: 9, minute: 5, twelve: true, left: "09", right: "05", width: 485, pm: false},
                {tag: "00:00, 24-hour", hour: 0, minute: 0, twelve: false, left: "00", right: "00", width: 395},
                {tag: "00:00, 12-hour", hour: 0, minute: 0, twelve: true, left: "12", right: "00", width: 485, pm: false},
                {tag: "12:00, 24-hour", hour: 12, minute: 0, twelve: false, left: "12", right: "00", width: 395},
                {tag: "12:00, 12-hour", hour: 12, minute: 0, twelve: true, left: "12", right: "00", width: 485, pm: true},
                {tag: "23:59, 12-hour", hour: 23, minute: 59, twelve: true, left: "11", right: "59", width: 485, pm: true},
            ];
        }

        function test_clockNumbers(data) {
            setClock(data.hour, data.minute, 0, data.twelve);
            var clock = make(time);
            compare(clock.showElapsed, false);
            compare(clock.timeMinutes.text, data.left);
            compare(clock.timeSeconds.text, data.right);
            compare([clock.width, clock.height], [data.width, 150]);
            compare(clock.amLabel.parent.visible, data.twelve);
            compare(clock.div.anchors.horizontalCenterOffset, data.twelve ? -45 : 0);
            if (data.twelve) {
                compare(clock.amLabel.text, "A M");
                compare(clock.pmLabel.text, "P M");
                compare(clock.amLabel.opacity, data.pm ? 0.3 : 1);
                compare(clock.pmLabel.opacity, data.pm ? 1 : 0.3);
            }
        }

        // One display while the clock runs over noon and midnight.
        function test_clockAcrossNoonAndMidnight_data() {
            var steps = [[11, 59, 59], [12, 0, 0], [12, 59, 59], [13, 0, 0], [23, 59, 59], [0, 0, 0], [0, 59, 0],
                         [1, 0, 0]];
            return [
                {tag: "24-hour", twelve: false, steps: steps,
                 shown: ["11:59", "12:00", "12:59", "13:00", "23:59", "00:00", "00:59", "01:00"]},
                {tag: "12-hour", twelve: true, steps: steps,
                 shown: ["11:59 AM", "12:00 PM", "12:59 PM", "01:00 PM", "11:59 PM", "12:00 AM", "12:59 AM",
                         "01:00 AM"]},
            ];
        }

        function test_clockAcrossNoonAndMidnight(data) {
            setClock(data.steps[0][0], data.steps[0][1], data.steps[0][2], data.twelve);
            var clock = make(time);
            for (var i = 0; i < data.steps.length; i++) {
                setClock(data.steps[i][0], data.steps[i][1], data.steps[i][2], data.twelve);
                var shown = clock.timeMinutes.text + ":" + clock.timeSeconds.text;
                if (data.twelve)
                    shown += clock.pmLabel.opacity === 1 ? " PM" : " AM";
                compare(shown, data.shown[i]);
                compare(clock.secondPoint.x, clock.timeLut[data.steps[i][2]][0]);
            }
        }

        function test_sessionTime_data() {
            return [
                {tag: "running, 2:07", tanning: true, min: 2, sec: 7, left: "02", right: "07"},
                {tag: "running from the start", tanning: true, min: 0, sec: 0, left: "00", right: "00"},
                {tag: "finished at 15:00", tanning: false, min: 15, sec: 0, left: "15", right: "00"},
                {tag: "finished at 0:42", tanning: false, min: 0, sec: 42, left: "00", right: "42"},
                {tag: "long session", tanning: true, min: 120, sec: 59, left: "120", right: "59"},
            ];
        }

        function test_sessionTime(data) {
            setClock(21, 5, 30, true);
            tanningHandler.tanning = data.tanning;
            tanningHandler.elapsedMin = data.min;
            tanningHandler.elapsedSec = data.sec;
            var clock = make(time);
            compare(clock.showElapsed, true);
            compare(clock.timeMinutes.text, data.left);
            compare(clock.timeSeconds.text, data.right);
            compare(clock.width, 395, "no 12-hour width in the session time");
            compare(clock.amLabel.parent.visible, false);
            var entry = clock.timeLut[data.sec % 60];
            compare([clock.secondPoint.x, clock.secondPoint.y, clock.secondPoint.rotation], entry);
        }

        // Samples of the blinking over three ticks of its timer (counted,
        // not timed: a loaded machine slows the animation clock): the numbers
        // and the colon.
        function blinkSamples(clock) {
            var numbers = {}, colon = {};
            var ticks = 0;
            var blinker = Waits.timerOf(clock, 500);
            var tick = function () { ticks++; };
            blinker.triggered.connect(tick);
            var deadline = Date.now() + 20000;
            while (ticks < 3 && Date.now() < deadline) {
                numbers[clock.timeMinutes.visible && clock.timeSeconds.visible] = true;
                numbers[clock.timeMinutes.visible || clock.timeSeconds.visible] = true;
                colon[clock.div.text] = true;
                wait(50);
            }
            blinker.triggered.disconnect(tick);
            verify(ticks >= 3, "the blink timer ticks");
            return {numbers: Object.keys(numbers).sort(), colon: Object.keys(colon).sort()};
        }

        function test_blinking_data() {
            return [
                {tag: "clock: the colon blinks", tanning: false, min: 0, numbers: ["true"], colon: ["", ":"]},
                {tag: "session: the colon blinks", tanning: true, min: 3, numbers: ["true"], colon: ["", ":"]},
                {tag: "finished session: the numbers blink", tanning: false, min: 15, numbers: ["false", "true"],
                 colon: [":"]},
            ];
        }

        function test_blinking(data) {
            tanningHandler.tanning = data.tanning;
            tanningHandler.elapsedMin = data.min;
            var clock = make(time);
            var samples = blinkSamples(clock);
            compare(samples.numbers, data.numbers);
            compare(samples.colon, data.colon);
        }

        function test_timeLut_data() {
            var w = 395, h = 150;
            return [
                {tag: "0", k: 0, entry: [197.5, 2, 0]},
                {tag: "7", k: 7, entry: [197.5 + 7 * w / 17, 2, 0]},
                {tag: "8 top right corner", k: 8, entry: [375, 3, 45]},
                {tag: "9", k: 9, entry: [378, 2 * h / 17 - 2, 90]},
                {tag: "20", k: 20, entry: [378, 13 * h / 17 - 2, 90]},
                {tag: "21 bottom right corner", k: 21, entry: [375, 131, 135]},
                {tag: "22", k: 22, entry: [197.5 + 7 * w / 17, 133, 180]},
                {tag: "29", k: 29, entry: [197.5, 133, 180]},
                {tag: "30", k: 30, entry: [185.5, 133, 180]},
                {tag: "37", k: 37, entry: [197.5 - 7 * w / 17 - 12, 133, 180]},
                {tag: "38 bottom left corner", k: 38, entry: [4, 131, 225]},
                {tag: "39", k: 39, entry: [2, 13 * h / 17 - 2, 270]},
                {tag: "50", k: 50, entry: [2, 2 * h / 17 - 2, 270]},
                {tag: "51 top left corner", k: 51, entry: [4, 3, 315]},
                {tag: "52 divides by 16", k: 52, entry: [197.5 - 7 * w / 16 - 12, 2, 0]},
                {tag: "59", k: 59, entry: [185.5, 2, 0]},
            ];
        }

        function test_timeLut(data) {
            var clock = make(time);
            compare(clock.timeLut.length, 60);
            for (var i = 0; i < 3; i++)
                fuzzyCompare(clock.timeLut[data.k][i], data.entry[i], 1e-9);
        }

        function test_timeLutFollowsTheTwelveHourWidth() {
            setClock(8, 0, 8, true);
            var clock = make(time);
            compare(clock.timeLut[8], [465, 3, 45]);
            compare([clock.secondPoint.x, clock.secondPoint.y, clock.secondPoint.rotation], [465, 3, 45]);
        }

        function test_timeLook_data() {
            return [
                {tag: "clock", tanning: false, hc: false, marker: "indication"},
                {tag: "session", tanning: true, hc: true, marker: "textActiveHC"},
            ];
        }

        function test_timeLook(data) {
            tanningHandler.tanning = data.tanning;
            var clock = make(time);
            compare(clock.highContrast, data.hc);
            [clock.timeMinutes, clock.div, clock.timeSeconds, clock.amLabel, clock.pmLabel].forEach(function (text) {
                compare(String(text.color), role("textInactive", data.hc));
                compare(text.font.bold, true);
                compare(text.font.family, "Futura Bk BT");
            });
            compare(clock.timeMinutes.font.pixelSize, 140);
            compare(clock.amLabel.font.pixelSize, 48);
            compare(String(clock.secondIndicator.border.color), role("borderInactive", data.hc));
            compare([clock.secondIndicator.radius, clock.secondIndicator.border.width], [10, 4]);
            compare(clock.secondIndicator.anchors.margins, 5);
            compare(String(clock.secondIndicatorPath.strokeColor), String(colorHandler[data.marker]));
            compare(clock.secondIndicatorPath.strokeWidth, 4);
        }

        function test_timeSlidesIn() {
            var clock = make(time);
            verify(clock.slide.y > 0, "starts below its place");
            tryCompare(clock.slide, "y", 0, 5000);
        }
    }
}
