import QtQuick 2.15
import QtTest 1.15
import "qrc:/"
import "waits.js" as Waits

// On/off selection and level selection.
Item {
    id: host
    width: 400
    height: 400

    Component { id: spyComponent; SignalSpy {} }
    Component { id: onOffSelection; OnOffSelection {} }
    Component { id: levelSelection; LevelSelection { maxValue: 10 } }

    TestCase {
        id: testCase
        name: "Selections"
        when: windowShown

        function init() {
            tanningHandler.tanning = false;
        }

        function cleanup() {
            tanningHandler.tanning = false;
        }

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

        function tryColour(item, property, expected) {
            tryVerify(function () { return String(item[property]) === expected; }, 5000,
                      property + " " + item[property] + " should be " + expected);
        }

        // OnOffSelection (150 x 250; the band of 2/7 of the width next to the
        // centre line on either side belongs to neither half)

        function test_onOffTaps_data() {
            return [
                {tag: "upper half", y: 20, emitted: [true]},
                {tag: "lower half", y: 230, emitted: [false]},
                {tag: "upper edge of the band", y: 125 - 150 * 2 / 7 + 2, emitted: []},
                {tag: "centre", y: 125, emitted: []},
                {tag: "lower edge of the band", y: 125 + 150 * 2 / 7 - 2, emitted: []},
                {tag: "disabled upper half", y: 20, disabled: true, emitted: []},
                {tag: "disabled lower half", y: 230, disabled: true, emitted: []},
            ];
        }

        function test_onOffTaps(data) {
            var widget = make(onOffSelection, {disabled: !!data.disabled});
            var spy = spyOn(widget, "onOffValueChanged");
            mouseClick(widget, 75, data.y);
            compare(spy.count, data.emitted.length);
            for (var i = 0; i < data.emitted.length; i++)
                compare(spy.signalArguments[i][0], data.emitted[i]);
            compare(widget.value, false, "the panel sets the value");
        }

        function test_onOffLook_data() {
            return [
                {tag: "on", value: true, on: true, off: false, hc: false},
                {tag: "off", value: false, on: false, off: true, hc: false},
                {tag: "on, disabled", value: true, disabled: true, on: false, off: false, hc: false},
                {tag: "on in a session", value: true, tanning: true, on: true, off: false, hc: true},
                {tag: "off in a session", value: false, tanning: true, on: false, off: true, hc: true},
                {tag: "off kept normal in a session", value: false, tanning: true, switchContrast: false, on: false,
                 off: true, hc: false},
            ];
        }

        function test_onOffLook(data) {
            tanningHandler.tanning = !!data.tanning;
            var widget = make(onOffSelection, {value: data.value, disabled: !!data.disabled,
                                               switchContrast: data.switchContrast !== false});
            [{half: "onHalf", text: "onText", active: data.on}, {half: "offHalf", text: "offText", active: data.off}]
                .forEach(function (part) {
                    var half = findChild(widget, part.half);
                    tryColour(half, "fillColor", role(part.active ? "baseActive" : "baseInactive", data.hc));
                    compare(half.strokeWidth, data.hc ? 3 : -1);
                    tryColour(findChild(widget, part.text), "color",
                            role(part.active ? "textActive" : "textInactive", data.hc));
                });
            tryColour(findChild(widget, "icon"), "color", role("textInactive", data.hc));
            compare(widget.opacity, data.disabled ? 0.5 : 1);
        }

        function test_onOffParts() {
            var widget = make(onOffSelection);
            compare([widget.width, widget.height], [150, 250]);
            compare(findChild(widget, "onText").text, "ON");
            compare(findChild(widget, "offText").text, "OFF");
            var icon = findChild(widget, "icon");
            compare(icon.source, "qrc:/icons/innen_hor/sun_innen_hor_white.svg");
            fuzzyCompare(icon.height, 250 / 3, 0.01);
            fuzzyCompare(findChild(widget, "onHalf").cut, 150 * 5 / 14, 0.01);
        }

        // LevelSelection

        function plus(widget) { mouseClick(widget, 75, 20); }
        function minus(widget) { mouseClick(widget, 75, 230); }

        function test_levelSteps_data() {
            return [
                {tag: "plus", userValue: 3, maxValue: 10, step: "plus", emitted: 4},
                {tag: "minus", userValue: 3, maxValue: 10, step: "minus", emitted: 2},
                {tag: "minus at 0 asks for -1", userValue: 0, maxValue: 10, step: "minus", emitted: -1},
                {tag: "plus at the maximum asks for one more", userValue: 5, maxValue: 5, step: "plus", emitted: 6},
                {tag: "disabled plus", userValue: 3, maxValue: 10, step: "plus", disabled: true},
                {tag: "disabled minus", userValue: 3, maxValue: 10, step: "minus", disabled: true},
            ];
        }

        function test_levelSteps(data) {
            var widget = make(levelSelection, {userValue: data.userValue, maxValue: data.maxValue,
                                               disabled: !!data.disabled});
            var changed = spyOn(widget, "levelChanged");
            var animation = widget.animation;
            if (data.step === "plus")
                plus(widget);
            else
                minus(widget);
            compare(changed.count, data.disabled ? 0 : 1);
            if (!data.disabled) {
                compare(changed.signalArguments[0][0], data.emitted);
                compare(widget.animation, !animation, "a step starts the value flash");
            }
            compare(widget.userValue, data.userValue, "the panel sets the level");
            compare(widget.pressedPlus || widget.pressedMinus, false);
        }

        function test_levelDebounce_data() {
            return [
                {tag: "two plus taps at once", first: "plus", second: "plus", pause: 0, count: 1},
                {tag: "plus then minus at once", first: "plus", second: "minus", pause: 0, count: 1},
                {tag: "two plus taps past the debounce", first: "plus", second: "plus", pause: true, count: 2},
            ];
        }

        function test_levelDebounce(data) {
            var widget = make(levelSelection, {userValue: 2});
            var changed = spyOn(widget, "levelChanged");
            this[data.first](widget);
            // the debounce runs on the animation clock, slower than wall
            // time on a loaded machine: ask the timer
            if (data.pause) {
                var debounce = Waits.timerOf(widget, 120);
                tryVerify(function () { return !debounce.running; }, 10000, "debounce ran out");
            }
            this[data.second](widget);
            compare(changed.count, data.count);
            compare(widget.pressedPlus || widget.pressedMinus, false, "no half stays held");
        }

        function test_levelPressAndRelease_data() {
            return [
                {tag: "plus", y: 20, flag: "pressedPlus", half: "plusHalf", sign: "plusText", emitted: 3},
                {tag: "minus", y: 230, flag: "pressedMinus", half: "minusHalf", sign: "minusText", emitted: 1},
            ];
        }

        function test_levelPressAndRelease(data) {
            var widget = make(levelSelection, {userValue: 2});
            var changed = spyOn(widget, "levelChanged");
            mousePress(widget, 75, data.y);
            compare(widget[data.flag], true);
            tryColour(findChild(widget, data.half), "fillColor", role("baseActive", false));
            tryColour(findChild(widget, data.sign), "color", role("textActive", false));
            compare(changed.count, 0, "nothing before the release");
            mouseRelease(widget, 75, data.y);
            compare(widget[data.flag], false);
            compare(changed.count, 1);
            compare(changed.signalArguments[0][0], data.emitted);
            tryColour(findChild(widget, data.half), "fillColor", role("baseInactive", false));
        }

        function test_levelLongPressOnMinus() {
            var widget = make(levelSelection, {userValue: 4});
            var changed = spyOn(widget, "levelChanged");
            var longPressed = spyOn(widget, "longPressed");
            mousePress(widget, 75, 230);
            // half the hold: a margin a loaded machine cannot eat up
            wait(500);
            compare(longPressed.count, 0);
            Waits.holdUntil(testCase, widget.minusArea, function () { mousePress(widget, 75, 230); },
                            function () { return longPressed.count === 1; });
            compare(changed.count, 0);
            mouseRelease(widget, 75, 230);
            compare(changed.count, 1);
            compare(changed.signalArguments[0][0], 3);
        }

        // A half held when its touch is taken away lets go: no level, and no
        // long press later.
        function test_levelCanceledHoldSendsNothing_data() {
            return [
                {tag: "plus", y: 20, area: "plusArea", flag: "pressedPlus"},
                {tag: "minus", y: 230, area: "minusArea", flag: "pressedMinus"},
            ];
        }

        function test_levelCanceledHoldSendsNothing(data) {
            var widget = make(levelSelection, {userValue: 4});
            var changed = spyOn(widget, "levelChanged");
            var longPressed = spyOn(widget, "longPressed");
            var longPress = Waits.timerOf(widget, 1000);
            mousePress(widget, 75, data.y);
            verify(widget[data.flag]);
            Waits.cancelTouch(testCase, widget, widget[data.area]);
            verify(!widget[data.flag], "the half lets go");
            verify(!longPress.running, "no long press to come");
            mouseRelease(widget, 75, data.y);
            compare([changed.count, longPressed.count], [0, 0]);
        }

        function test_levelRing_data() {
            return [
                {tag: "half", maxValue: 10, userValue: 5, sweep: 179.5},
                {tag: "empty", maxValue: 4, userValue: 0, sweep: 0},
                {tag: "full", maxValue: 4, userValue: 4, sweep: 359},
                {tag: "no steps set", maxValue: -1, userValue: 2, sweep: 0},
            ];
        }

        function test_levelRing(data) {
            var widget = make(levelSelection, {maxValue: data.maxValue, userValue: data.userValue});
            fuzzyCompare(widget.activeSweep, data.sweep, 1e-9);
            var active = widget.activeArc.pathElements[0];
            var inactive = widget.inactiveArc.pathElements[0];
            compare(active.startAngle, 270);
            fuzzyCompare(active.sweepAngle, data.sweep, 1e-9);
            fuzzyCompare(inactive.startAngle, 270 + data.sweep, 1e-9);
            fuzzyCompare(inactive.sweepAngle, 359 - data.sweep, 1e-9);
            compare(active.radiusX, 150 * 5 / 14 - 3);
            if (data.maxValue > 0) {
                // One dash and one gap per step, three quarters dash.
                var pattern = widget.activeArc.dashPattern;
                fuzzyCompare((pattern[0] + pattern[1]) * 3 * data.maxValue, 2 * Math.PI * active.radiusX, 1e-6);
                fuzzyCompare(pattern[0] / (pattern[0] + pattern[1]), 0.75, 1e-9);
            }
        }

        // Halves, signs, icon and number by the held half and the session.
        function test_levelLook_data() {
            return [
                {tag: "nothing held", hc: false},
                {tag: "plus held", pressedPlus: true, hc: false},
                {tag: "minus held in a session", pressedMinus: true, tanning: true, hc: true},
                {tag: "plus held in a session", pressedPlus: true, tanning: true, hc: true},
                {tag: "minus held, kept normal in a session", pressedMinus: true, tanning: true,
                 switchContrast: false, hc: false},
            ];
        }

        function test_levelLook(data) {
            tanningHandler.tanning = !!data.tanning;
            var widget = make(levelSelection, {userValue: 3, pressedPlus: !!data.pressedPlus,
                                               pressedMinus: !!data.pressedMinus,
                                               switchContrast: data.switchContrast !== false});
            [{half: "plusHalf", sign: "plusText", held: !!data.pressedPlus},
             {half: "minusHalf", sign: "minusText", held: !!data.pressedMinus}].forEach(function (part) {
                var half = findChild(widget, part.half);
                tryColour(half, "fillColor", role(part.held ? "baseActive" : "baseInactive", data.hc));
                compare(String(half.strokeColor), role(part.held ? "borderActive" : "borderInactive", true));
                compare(half.strokeWidth, data.hc ? 3 : -1);
                tryColour(findChild(widget, part.sign), "color", role(part.held ? "textActive" : "textInactive", data.hc));
            });
            compare(String(widget.icon.color), role("textInactive", data.hc));
            compare(String(widget.number.color), role("textInactive", data.hc));
        }

        function test_levelRingColours_data() {
            return [
                {tag: "normal", tanning: false, switchContrast: true, indication: "indication",
                 inactive: role("borderInactive", false)},
                {tag: "session", tanning: true, switchContrast: true, indication: "indicationHC", inactive: "#00000000"},
                {tag: "session, kept normal", tanning: true, switchContrast: false, indication: "indicationHC",
                 inactive: role("borderInactive", true)},
            ];
        }

        function test_levelRingColours(data) {
            tanningHandler.tanning = data.tanning;
            var widget = make(levelSelection, {userValue: 3, switchContrast: data.switchContrast});
            compare(String(widget.activeArc.strokeColor), String(colorHandler[data.indication]));
            compare(String(widget.inactiveArc.strokeColor), data.inactive);
        }

        function test_levelValueFlash() {
            var widget = make(levelSelection, {userValue: 1});
            tryCompare(widget.icon, "opacity", 1, 10000);
            tryCompare(widget.number, "opacity", 0, 5000);
            var animation = widget.animation;
            widget.userValue = 2;
            compare(widget.animation, !animation, "a new level toggles the flash");
            compare(widget.number.text, "2");
            tryCompare(widget.icon, "opacity", 0, 5000);
            tryVerify(function () { return widget.number.opacity > 0.5; }, 10000);
            compare(widget.number.font.pixelSize, 60);
            compare(widget.number.font.bold, true);
        }

        function test_levelDisabledDims() {
            var widget = make(levelSelection, {disabled: true});
            compare(findChild(widget, "plusHalf").opacity, 0.5);
            compare(findChild(widget, "minusText").opacity, 0.5);
            compare(widget.icon.parent.opacity, 0.5);
        }
    }
}
