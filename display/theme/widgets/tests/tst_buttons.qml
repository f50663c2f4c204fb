import QtQuick 2.15
import QtTest 1.15
import "qrc:/"
import "waits.js" as Waits

// Tinted image, choice column, icon buttons, double button and tap tile.
Item {
    id: host
    width: 800
    height: 600

    readonly property string sun: "qrc:/icons/innen_hor/sun_innen_hor_white.svg"

    Component { id: spyComponent; SignalSpy {} }
    Component { id: lumeImage; LumeImage {} }
    Component { id: buttonChoice; ButtonChoice { width: 250; height: 250 } }
    Component { id: iconButton; IconButton {} }
    Component { id: bigIconButton; BigIconButton {} }
    Component { id: doubleButton; DoubleButton {} }
    Component { id: tapButton; TapButton {} }

    TestCase {
        id: testCase
        name: "Buttons"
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

        // The role, or its high-contrast twin.
        function role(name, highContrast) {
            return String(colorHandler[name + (highContrast ? "HC" : "")]);
        }

        function tryColour(item, property, expected) {
            tryVerify(function () { return String(item[property]) === expected; }, 5000,
                      property + " " + item[property] + " should be " + expected);
        }

        // LumeImage

        function test_lumeImageTintsEveryOpaquePixel_data() {
            return [
                {tag: "tinted", overlayDisable: false, colour: "#ff0000", centre: "#ff0000"},
                {tag: "own colours", overlayDisable: true, colour: "#ff0000", centre: "#ffffff"},
            ];
        }

        function test_lumeImageTintsEveryOpaquePixel(data) {
            var image = make(lumeImage, {width: 100, height: 100, source: host.sun, color: data.colour,
                                         overlayDisable: data.overlayDisable});
            compare(image.image.sourceSize.width, 100);
            compare(image.image.sourceSize.height, 100);
            tryCompare(image.image, "status", Image.Ready);
            waitForRendering(image);
            var grab = grabImage(image);
            compare(String(grab.pixel(50, 50)), data.centre);
            compare(String(grab.pixel(2, 2)), "#ffffff", "transparent pixels show the window behind");
        }

        function test_lumeImageDefaults() {
            var image = make(lumeImage);
            compare(String(image.color), "#000000");
            compare(image.overlayDisable, false);
            compare(image.fillMode, Image.Stretch);
        }

        // ButtonChoice

        function choiceRect(widget, num) {
            return findChild(widget, "choice" + num);
        }

        function tapChoice(widget, num) {
            var choice = choiceRect(widget, num);
            mouseClick(widget, widget.width / 2, choice.y + choice.height / 2);
        }

        function test_buttonChoiceLayout_data() {
            return [
                {tag: "three", choices: 3, height: 250, choiceHeight: 230 / 3, fourth: false, lastY: 2 * (230 / 3 + 10)},
                {tag: "four", choices: 4, height: 250, choiceHeight: 55, fourth: true, lastY: 3 * 65},
            ];
        }

        function test_buttonChoiceLayout(data) {
            var widget = make(buttonChoice, {choices: data.choices, height: data.height});
            fuzzyCompare(choiceRect(widget, 1).height, data.choiceHeight, 0.01);
            compare(choiceRect(widget, 1).y, 0);
            compare(choiceRect(widget, 4) !== null && choiceRect(widget, 4).visible, data.fourth);
            fuzzyCompare(choiceRect(widget, data.choices).y, data.lastY, 0.01);
        }

        function test_buttonChoiceTaps_data() {
            return [
                {tag: "tap on the selected choice asks for none", state: "selected2", tap: 2, clicked: 0},
                {tag: "tap on another choice asks for it", state: "selected2", tap: 3, clicked: 3},
                {tag: "nothing selected", state: "selected0", tap: 1, clicked: 1},
                {tag: "base state", state: "", tap: 2, clicked: 2},
                {tag: "fourth choice", state: "selected1", choices: 4, tap: 4, clicked: 4},
                {tag: "dimmed choice ignores touches", state: "selected1", tap: 3, disable: 3, clicked: -1},
            ];
        }

        function test_buttonChoiceTaps(data) {
            var properties = {state: data.state, choices: data.choices || 3};
            if (data.disable)
                properties["choice" + data.disable + "Enabled"] = false;
            var widget = make(buttonChoice, properties);
            var clicked = spyOn(widget, "choiceClicked");
            var longClicked = spyOn(widget, "choiceLongClicked");
            tapChoice(widget, data.tap);
            compare(clicked.count, data.clicked < 0 ? 0 : 1);
            if (data.clicked >= 0)
                compare(clicked.signalArguments[0][0], data.clicked);
            compare(longClicked.count, 0);
            compare(widget.state, data.state, "the panel sets the state, not the widget");
        }

        function test_buttonChoiceLongPress() {
            var widget = make(buttonChoice, {state: "selected2"});
            var clicked = spyOn(widget, "choiceClicked");
            var longClicked = spyOn(widget, "choiceLongClicked");
            var choice = choiceRect(widget, 3);
            mousePress(widget, widget.width / 2, choice.y + choice.height / 2);
            // half the hold: a margin a loaded machine cannot eat up
            wait(500);
            compare(longClicked.count, 0, "not before a second");
            Waits.holdUntil(testCase, widget.touchArea,
                            function () { mousePress(widget, widget.width / 2, choice.y + choice.height / 2); },
                            function () { return longClicked.count === 1; });
            compare(longClicked.signalArguments[0][0], 3);
            mouseRelease(widget, widget.width / 2, choice.y + choice.height / 2);
            compare(clicked.count, 1);
            compare(clicked.signalArguments[0][0], 3);
        }

        // A touch taken away mid-press (another window, a grab) ends the
        // hold: no long click comes later, and no click.
        function test_canceledPressFiresNoLongClick_data() {
            return [
                {tag: "ButtonChoice", component: buttonChoice, properties: {state: "selected2"}, y: 0.5,
                 click: "choiceClicked", longClick: "choiceLongClicked"},
                {tag: "IconButton", component: iconButton, properties: {text: "Licht"}, y: 0.5,
                 click: "buttonClicked", longClick: "buttonLongClicked"},
                {tag: "BigIconButton", component: bigIconButton, properties: {text: "Sonne"}, y: 0.5,
                 click: "buttonClicked", longClick: "buttonLongClicked"},
            ];
        }

        function test_canceledPressFiresNoLongClick(data) {
            var widget = make(data.component, data.properties);
            var clicked = spyOn(widget, data.click);
            var longClicked = spyOn(widget, data.longClick);
            var longPress = Waits.timerOf(widget, 1000);
            mousePress(widget, widget.width / 2, widget.height * data.y);
            verify(longPress.running);
            Waits.cancelTouch(testCase, widget, widget.touchArea);
            verify(!longPress.running, "the long press ends with the touch");
            compare([clicked.count, longClicked.count], [0, 0]);
            mouseRelease(widget, widget.width / 2, widget.height * data.y);
            compare([clicked.count, longClicked.count], [0, 0]);
        }

        function test_buttonChoiceLook_data() {
            return [
                {tag: "normal", tanning: false, switchContrast: true, hc: false},
                {tag: "during a session", tanning: true, switchContrast: true, hc: true},
                {tag: "kept normal during a session", tanning: true, switchContrast: false, hc: false},
            ];
        }

        function test_buttonChoiceLook(data) {
            tanningHandler.tanning = data.tanning;
            var widget = make(buttonChoice, {state: "selected1", switchContrast: data.switchContrast,
                                             captionChoice1: "Eins", captionChoice2: "Zwei", icon2: host.sun});
            var selected = choiceRect(widget, 1);
            var other = choiceRect(widget, 2);
            tryColour(selected, "color", role("baseActive", data.hc));
            tryColour(other, "color", role("baseInactive", data.hc));
            compare(selected.border.width, data.hc ? 3 : 0);
            compare(String(selected.border.color), "#000000");
            tryColour(findChild(selected, "caption"), "color", role("textActive", data.hc));
            tryColour(findChild(other, "caption"), "color", role("textInactive", data.hc));
            tryColour(findChild(other, "icon"), "color", role("textInactive", data.hc));
            compare(findChild(selected, "icon").visible, false, "no icon, centred label");
            compare(findChild(selected, "caption").horizontalAlignment, Text.AlignHCenter);
            compare(findChild(other, "icon").x, 12);
            compare(findChild(other, "caption").x, 60);
        }

        function test_buttonChoiceDimsDisabledChoice() {
            var widget = make(buttonChoice, {choice2Enabled: false});
            compare(choiceRect(widget, 1).opacity, 1);
            compare(choiceRect(widget, 2).opacity, 0.5);
        }

        // IconButton and BigIconButton

        function test_iconButtonSignals_data() {
            var rows = [];
            [{type: "IconButton", component: iconButton}, {type: "BigIconButton", component: bigIconButton}]
                .forEach(function (t) {
                    rows.push({tag: t.type + " tap", component: t.component, state: "", clicked: 1, longClicked: 0});
                    rows.push({tag: t.type + " tap inactive", component: t.component, state: "inactive", clicked: 1,
                               longClicked: 0});
                    rows.push({tag: t.type + " tap toggled", component: t.component, state: "toggled", clicked: 0,
                               longClicked: 0});
                    rows.push({tag: t.type + " tap disabled", component: t.component, state: "", disabled: true,
                               clicked: 0, longClicked: 0});
                    rows.push({tag: t.type + " hold toggled", component: t.component, state: "toggled", hold: true,
                               clicked: 0, longClicked: 1});
                    rows.push({tag: t.type + " hold disabled", component: t.component, state: "", hold: true,
                               disabled: true, clicked: 0, longClicked: 0});
                });
            rows.push({tag: "IconButton hold, then release", component: iconButton, state: "", hold: true, clicked: 1,
                       longClicked: 1});
            return rows;
        }

        function test_iconButtonSignals(data) {
            var button = make(data.component, {state: data.state, disabled: !!data.disabled, text: "Licht"});
            var clicked = spyOn(button, "buttonClicked");
            var longClicked = spyOn(button, "buttonLongClicked");
            mousePress(button);
            if (data.hold && data.longClicked)
                Waits.holdUntil(testCase, button.touchArea, function () { mousePress(button); },
                                function () { return longClicked.count === 1; });
            else if (data.hold)
                wait(1100);
            mouseRelease(button);
            compare(clicked.count, data.clicked);
            compare(longClicked.count, data.longClicked);
        }

        function test_iconButtonLook_data() {
            return [
                {tag: "normal", state: "", tanning: false, hc: false, active: false},
                {tag: "toggled", state: "toggled", tanning: false, hc: false, active: true},
                {tag: "session", state: "inactive", tanning: true, hc: true, active: false},
                {tag: "session toggled", state: "toggled", tanning: true, hc: true, active: true},
                {tag: "kept normal", state: "toggled", tanning: true, switchContrast: false, hc: false, active: true},
            ];
        }

        function test_iconButtonLook(data) {
            tanningHandler.tanning = data.tanning;
            var button = make(iconButton, {state: data.state, text: "Licht", iconSourcePath: host.sun,
                                           switchContrast: data.switchContrast !== false});
            tryColour(button, "color", role(data.active ? "baseActive" : "baseInactive", data.hc));
            compare(String(button.label.color), role(data.active ? "textActive" : "textInactive", data.hc));
            compare(String(button.icon.color), role(data.active ? "textActive" : "textInactive", data.hc));
            compare(button.border.width, data.hc ? 3 : 0);
            if (data.hc)
                compare(String(button.border.color), role("borderInactive", true));
        }

        function test_iconButtonLayout_data() {
            return [
                {tag: "icon and label", component: iconButton, text: "Licht", icon: host.sun, width: 120, height: 50,
                 iconRect: [5, 7, 36, 36], labelX: 46},
                {tag: "icon alone fills", component: iconButton, text: "", icon: host.sun, width: 120, height: 50,
                 iconRect: [5, 5, 110, 40]},
                {tag: "big icon above label", component: bigIconButton, text: "Sonne", icon: host.sun, width: 150,
                 height: 150, iconRect: [39, 27, 72, 72], labelBelow: true},
                {tag: "big icon alone", component: bigIconButton, text: "", icon: host.sun, width: 150, height: 150,
                 iconRect: [39, 39, 72, 72]},
            ];
        }

        function test_iconButtonLayout(data) {
            var button = make(data.component, {text: data.text, iconSourcePath: data.icon});
            compare(button.width, data.width);
            compare(button.height, data.height);
            compare([button.icon.x, button.icon.y, button.icon.width, button.icon.height], data.iconRect);
            if (data.labelX !== undefined)
                compare(button.label.x, data.labelX);
            if (data.labelBelow)
                compare(button.label.y, button.icon.y + button.icon.height + 10);
        }

        function test_iconButtonDisabledDims() {
            var button = make(iconButton, {disabled: true});
            compare(button.opacity, 0.5);
            var big = make(bigIconButton, {disabled: true});
            compare(big.touchArea.enabled, false, "the big button's touch area is off while disabled");
        }

        // DoubleButton

        function test_doubleButtonState_data() {
            return [
                {tag: "none", selected1: false, selected2: false, state: "unselected"},
                {tag: "left", selected1: true, selected2: false, state: "selected1"},
                {tag: "right", selected1: false, selected2: true, state: "selected2"},
                {tag: "both: the left wins", selected1: true, selected2: true, state: "selected1"},
            ];
        }

        function test_doubleButtonState(data) {
            var button = make(doubleButton, {selected1: data.selected1, selected2: data.selected2});
            compare(button.state, data.state);
            var left = findChild(button, "segment1");
            var right = findChild(button, "segment2");
            compare(left.selected, data.state === "selected1");
            compare(right.selected, data.state === "selected2");
            compare(left.width, 85);
            compare(right.x, 87, "1 pixel gap on each side of the centre");
        }

        function test_doubleButtonClicks_data() {
            return [
                {tag: "left", x: 40, y: 41, button1: 1, button2: 0},
                {tag: "right", x: 130, y: 41, button1: 0, button2: 1},
                {tag: "left while dimmed", x: 40, y: 41, disabled: true, button1: 1, button2: 0},
                {tag: "outside the rounded corner", x: 1, y: 1, button1: 0, button2: 0},
                {tag: "in the gap", x: 86, y: 41, button1: 0, button2: 0},
            ];
        }

        function test_doubleButtonClicks(data) {
            var button = make(doubleButton, {text1: "Links", text2: "Rechts", disabled: !!data.disabled});
            var spy1 = spyOn(button, "button1Clicked");
            var spy2 = spyOn(button, "button2Clicked");
            mouseClick(button, data.x, data.y);
            compare(spy1.count, data.button1);
            compare(spy2.count, data.button2);
            compare(button.opacity, data.disabled ? 0.5 : 1);
        }

        function test_doubleButtonLook_data() {
            return [
                {tag: "normal", tanning: false, hc: false},
                {tag: "session", tanning: true, hc: true},
            ];
        }

        function test_doubleButtonLook(data) {
            tanningHandler.tanning = data.tanning;
            var button = make(doubleButton, {selected2: true});
            var left = findChild(button, "segment1");
            var right = findChild(button, "segment2");
            var rightShape = right.children[0];
            var leftShape = left.children[0];
            tryColour(rightShape, "fillColor", role("baseActive", data.hc));
            tryColour(leftShape, "fillColor", role("baseInactive", data.hc));
            compare(rightShape.strokeWidth, data.hc ? 3 : -1);
        }

        // TapButton

        function test_tapButtonTile_data() {
            return [
                {tag: "172 wide: large", width: 172, tile: 172, window: [86, 154, 64]},
                {tag: "171 wide: small", width: 171, tile: 136, window: [68, 148, 51]},
                {tag: "173 wide: small", width: 173, tile: 136, window: [68, 148, 51]},
                {tag: "136 wide: small", width: 136, tile: 136, window: [68, 148, 51]},
            ];
        }

        function test_tapButtonTile(data) {
            var button = make(tapButton, {width: data.width, text: "Rot", iconSource: host.sun});
            compare(findChild(button, "tile").width, data.tile);
            compare([button.windowX, button.windowY, button.windowRadius], data.window);
            var icon = findChild(button, "icon");
            compare([icon.x + icon.width / 2, icon.y + icon.height / 2], [data.window[0], data.window[1]]);
            compare(findChild(button, "caption").y, 30);
        }

        function test_tapButtonLook_data() {
            return [
                {tag: "normal", selected: false, tanning: false},
                {tag: "selected", selected: true, tanning: false},
                {tag: "session", selected: false, tanning: true},
                {tag: "session selected", selected: true, tanning: true},
            ];
        }

        function test_tapButtonLook(data) {
            tanningHandler.tanning = data.tanning;
            var button = make(tapButton, {selected: data.selected, text: "Rot", iconSource: host.sun});
            var tile = findChild(button, "tile");
            tryColour(tile, "fillColor", role(data.selected ? "baseActive" : "baseInactive", data.tanning));
            tryColour(findChild(button, "caption"), "color",
                    role(data.selected ? "textActive" : "textInactive", data.tanning));
            tryColour(findChild(button, "icon"), "color", role("textInactive", data.tanning));
            compare(tile.strokeWidth, data.tanning ? 3 : -1);
        }

        function test_tapButtonClick() {
            var button = make(tapButton, {text: "Rot"});
            var clicked = spyOn(button, "clicked");
            mouseClick(button, 10, 10);
            mouseClick(button, 68, 148);
            compare(clicked.count, 2);
            compare(button.selected, false, "the panel selects it");
        }
    }
}
