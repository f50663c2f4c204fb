import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// What the widgets drawn as shapes show at their edges, in pixels of the
// window, and the colour fades of the widgets' texts and icons.
Item {
    id: host
    width: 600
    height: 400

    readonly property string sun: "qrc:/icons/innen_hor/sun_innen_hor_white.svg"

    Component { id: buttonChoice; ButtonChoice { x: 20; y: 20; width: 250; height: 250 } }
    Component { id: iconButton; IconButton { x: 20; y: 20 } }
    Component { id: doubleButton; DoubleButton { x: 20; y: 20 } }
    Component { id: tapButton; TapButton { x: 20; y: 20 } }
    Component { id: onOffSelection; OnOffSelection { x: 20; y: 20 } }
    Component { id: levelSelection; LevelSelection { x: 20; y: 20; maxValue: 10 } }
    Component { id: slider; LumeSlider { x: 20; y: 20; width: 240; height: 40 } }

    TestCase {
        name: "Outlines"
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

        function role(name) {
            return String(colorHandler[name]);
        }

        // Four pixels from an edge inwards: three of the outline, then the fill.
        function test_highContrastOutlineIsThreePixels_data() {
            return [
                {tag: "DoubleButton, outer edge", component: doubleButton, at: [0, 41], step: [1, 0],
                 stroke: "borderInactiveHC", fill: "baseInactiveHC"},
                {tag: "DoubleButton, left segment at the centre", component: doubleButton, at: [84, 41], step: [-1, 0],
                 stroke: "borderInactiveHC", fill: "baseInactiveHC"},
                {tag: "DoubleButton, selected segment's top", component: doubleButton, properties: {selected2: true},
                 at: [130, 0], step: [0, 1], stroke: "borderActiveHC", fill: "baseActiveHC"},
                {tag: "TapButton, left edge", component: tapButton, at: [0, 100], step: [1, 0],
                 stroke: "borderInactiveHC", fill: "baseInactiveHC"},
                {tag: "TapButton selected, bottom edge", component: tapButton, properties: {selected: true},
                 at: [68, 235], step: [0, -1], stroke: "borderActiveHC", fill: "baseActiveHC"},
                {tag: "OnOffSelection, top of ON", component: onOffSelection, properties: {value: true},
                 at: [40, 0], step: [0, 1], stroke: "borderActiveHC", fill: "baseActiveHC"},
                {tag: "OnOffSelection, left of OFF", component: onOffSelection, properties: {value: true},
                 at: [0, 200], step: [1, 0], stroke: "borderInactiveHC", fill: "baseInactiveHC"},
                {tag: "LevelSelection, right of plus", component: levelSelection, at: [149, 60], step: [-1, 0],
                 stroke: "borderInactiveHC", fill: "baseInactiveHC"},
                {tag: "LevelSelection held minus, bottom", component: levelSelection,
                 properties: {pressedMinus: true}, at: [40, 249], step: [0, -1],
                 stroke: "borderActiveHC", fill: "baseActiveHC"},
            ];
        }

        function test_highContrastOutlineIsThreePixels(data) {
            tanningHandler.tanning = true;
            var widget = make(data.component, data.properties);
            waitForRendering(widget);
            var grab = grabImage(widget);
            var seen = [];
            for (var k = 0; k < 4; k++)
                seen.push(String(grab.pixel(data.at[0] + k * data.step[0], data.at[1] + k * data.step[1])));
            var stroke = role(data.stroke);
            compare(seen, [stroke, stroke, stroke, role(data.fill)]);
        }

        // The slider's ring at either end reaches 2 pixels past the item.
        function test_sliderRingWholeAtEitherEnd_data() {
            return [
                {tag: "at 0, left of the item", value: 0, x: 19},
                {tag: "at 1, right of the item", value: 1, x: 260},
            ];
        }

        function test_sliderRingWholeAtEitherEnd(data) {
            var widget = make(slider, {value: data.value});
            waitForRendering(widget);
            var grab = grabImage(host);
            compare(String(grab.pixel(data.x, 40)), role("textInactive"));
        }

        // Right after a change of state a text or icon still shows its old
        // colour, and reaches the new one.
        function test_tintsFade_data() {
            return [
                {tag: "ButtonChoice caption", component: buttonChoice,
                 properties: {state: "selected0", captionChoice1: "Eins", icon1: host.sun},
                 change: {state: "selected1"}, path: ["choice1", "caption"], from: "textInactive", to: "textActive"},
                {tag: "ButtonChoice icon", component: buttonChoice,
                 properties: {state: "selected0", captionChoice1: "Eins", icon1: host.sun},
                 change: {state: "selected1"}, path: ["choice1", "icon"], from: "textInactive", to: "textActive"},
                {tag: "IconButton label", component: iconButton, properties: {text: "Licht", iconSourcePath: host.sun},
                 change: {state: "toggled"}, path: ["label"], from: "textInactive", to: "textActive"},
                {tag: "IconButton icon", component: iconButton, properties: {text: "Licht", iconSourcePath: host.sun},
                 change: {state: "toggled"}, path: ["icon"], from: "textInactive", to: "textActive"},
                {tag: "DoubleButton label", component: doubleButton, properties: {text1: "Links"},
                 change: {selected1: true}, path: ["segment1", "label"], from: "textInactive", to: "textActive"},
                {tag: "TapButton caption", component: tapButton, properties: {text: "Rot"},
                 change: {selected: true}, path: ["caption"], from: "textInactive", to: "textActive"},
                {tag: "TapButton icon in a session", component: tapButton, properties: {iconSource: host.sun},
                 tanning: true, path: ["icon"], from: "textInactive", to: "textInactiveHC"},
                {tag: "OnOffSelection ON", component: onOffSelection, change: {value: true}, path: ["onText"],
                 from: "textInactive", to: "textActive"},
                {tag: "OnOffSelection icon in a session", component: onOffSelection, tanning: true, path: ["icon"],
                 from: "textInactive", to: "textInactiveHC"},
                {tag: "LevelSelection plus", component: levelSelection, change: {pressedPlus: true},
                 path: ["plusText"], from: "textInactive", to: "textActive"},
                {tag: "LevelSelection icon in a session", component: levelSelection, tanning: true, path: ["icon"],
                 from: "textInactive", to: "textInactiveHC"},
            ];
        }

        function test_tintsFade(data) {
            var widget = make(data.component, data.properties);
            var item = widget;
            // by alias where the widget has one, else by object name
            data.path.forEach(function (name) {
                item = item[name] !== null && typeof item[name] === "object" ? item[name] : findChild(item, name);
            });
            verify(item !== null);
            compare(String(item.color), role(data.from));
            if (data.tanning)
                tanningHandler.tanning = true;
            for (var name in data.change || {})
                widget[name] = data.change[name];
            compare(String(item.color), role(data.from), "not at once");
            tryVerify(function () { return String(item.color) === role(data.to); }, 5000,
                      "fades to " + data.to + ", is " + item.color);
        }
    }
}
