import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The "Deco" panel on stand-in handlers: presets per display kind, the
// "Weiß" switch, the stored colour shown, the display style, the blocks per
// kind of decorative light and the schedule rows.
Item {
    id: host
    width: 900
    height: 1400

    Component { id: spyComponent; SignalSpy {} }
    Component { id: pageComponent; DekoLightMenu { width: 860; height: 1380 } }

    TestCase {
        name: "DekoLight"
        when: windowShown

        property var spies: []
        readonly property var light: ["#c8e7e2", "#8ebab9", "#ffffff", "#fec900", "#444749", "#444749",
                                      "#ffffff", "#fec900", "#ffffff", "#99b9b3", "#fec900", "#fec900"]
        readonly property var dark: ["#000000", "#000000", "#44484b", "#b2b2b2", "#fdfdfd", "#fdfdfd",
                                     "#fdfdfd", "#fdfdfd", "#44484b", "#000000", "#000000", "#fec900"]
        readonly property var roles: ["bgGradient1", "bgGradient2", "baseInactive", "baseActive", "textInactive",
                                      "textActive", "borderInactive", "borderActive", "sidebar", "sidebarDiv",
                                      "caption", "indication"]

        function setTheme(colours) {
            roles.forEach(function (role, index) { colorHandler[role] = colours[index]; });
        }

        function theme() {
            return roles.map(function (role) { return String(colorHandler[role]); });
        }

        function init() {
            dekoLightHandler.color = "#0000cc";
            dekoLightHandler.random = true;
            dekoLightHandler.dekoAvailable = 1;
            dekoLightHandler.dynlight = false;
            dekoLightHandler.dynShow = 3;
            dekoLightHandler.schedule = "";
            dekoLightHandler.whiteBrightness = 100;
            videoMenuHandler.available = videoMenuHandler.DISPLAY_VIDEO;
            setTheme(light);
            daliHandler.calls = [];
        }

        function cleanup() {
            spies.forEach(function (spy) { spy.target = null; });
            spies = [];
        }

        function spyOn(target, signalName) {
            var spy = createTemporaryObject(spyComponent, host, {target: target, signalName: signalName});
            spies.push(spy);
            return spy;
        }

        function makePage() {
            var page = createTemporaryObject(pageComponent, host);
            verify(page !== null);
            return page;
        }

        function tap(item, x) {
            verify(item.visible, item.objectName);
            mouseClick(item, x === undefined ? item.width / 2 : x, item.height / 2);
        }

        function test_presetsPerKind_data() {
            return [
                {tag: "video 0", kind: 2, names: ["Blau", "Grün", "Violett", "Weiß"], index: 0, color: "#0000cc"},
                {tag: "video 1", kind: 2, names: ["Blau", "Grün", "Violett", "Weiß"], index: 1, color: "#00ff00"},
                {tag: "T73 2", kind: 4, names: ["Blau", "Grün", "Violett", "Weiß"], index: 2, color: "#8800ff"},
                {tag: "T73 3", kind: 4, names: ["Blau", "Grün", "Violett", "Weiß"], index: 3, color: "#ffffff"},
                {tag: "red light 0", kind: 5, names: ["Violett", "Orange"], index: 0, color: "#8800ff"},
                {tag: "red light 1", kind: 5, names: ["Violett", "Orange"], index: 1, color: "#ee2500"},
            ];
        }

        function test_presetsPerKind(data) {
            videoMenuHandler.available = data.kind;
            var page = makePage();
            compare(page.presetCombo.model, data.names);
            compare(page.presetCombo.currentIndex, 0);
            page.presetCombo.activated(data.index);
            verify(Qt.colorEqual(dekoLightHandler.color, data.color), String(dekoLightHandler.color));
            verify(!dekoLightHandler.random);
        }

        function test_whiteSwitch() {
            var page = makePage();
            page.hueSlider.value = 120;
            tap(page.whiteSwitch);
            verify(Qt.colorEqual(dekoLightHandler.color, "#ffffff"));
            verify(!dekoLightHandler.random);
            verify(page.whiteSwitch.checked);
            verify(Qt.colorEqual(page.hueSlider.handleColor, "#ffffff"));
            dekoLightHandler.random = true;
            tap(page.whiteSwitch);
            verify(!page.whiteSwitch.checked);
            // The slider shows the hue of the stored white (none: 0).
            verify(Qt.colorEqual(dekoLightHandler.color, "#ff0000"), String(dekoLightHandler.color));
            verify(!dekoLightHandler.random);
        }

        function test_storedColourShown_data() {
            return [
                {tag: "white", color: "#ffffff", white: true, hue: 0},
                {tag: "grey", color: "#808080", white: false, hue: 0},
                {tag: "orange", color: "#ff8000", white: false, hue: 30},
            ];
        }

        function test_storedColourShown(data) {
            var page = makePage();
            var writes = spyOn(dekoLightHandler, "colorChanged");
            dekoLightHandler.color = data.color;
            compare(page.whiteSwitch.checked, data.white);
            compare(page.hueSlider.value, data.hue);
            verify(Qt.colorEqual(page.hueSlider.handleColor, data.color));
            compare(page.cur_color, "");
            compare(writes.count, 1);
            // A page made later shows it as well.
            var later = makePage();
            compare(later.whiteSwitch.checked, data.white);
            compare(later.hueSlider.value, data.hue);
        }

        function test_hueMoveAndConfirm() {
            var page = makePage();
            var writes = spyOn(dekoLightHandler, "colorChanged");
            tap(page.colorConfirm);
            compare(writes.count, 0);
            verify(dekoLightHandler.random);
            var slider = page.hueSlider;
            tap(slider, slider.leftPadding + slider.availableWidth / 2);
            verify(page.cur_color !== "");
            compare(writes.count, 0);
            tap(page.colorConfirm);
            compare(writes.count, 1);
            verify(Qt.colorEqual(dekoLightHandler.color, page.cur_color));
            verify(!dekoLightHandler.random);
        }

        function test_displayStyle_data() {
            return [
                {tag: "light", theme: "light", shown: 0},
                {tag: "dark", theme: "dark", shown: 1},
                {tag: "neither", theme: "neither", shown: 0},
            ];
        }

        function test_displayStyle(data) {
            var neither = light.slice();
            neither[4] = "#123456";
            setTheme(data.theme === "light" ? light : data.theme === "dark" ? dark : neither);
            var page = makePage();
            compare(page.styleCombo.currentIndex, data.shown);
            compare(page.styleCombo.displayText, data.shown === 1 ? "Dunkel" : "Hell");
            var before = theme();
            var writes = spyOn(colorHandler, "bgGradient1Changed");
            wait(50);
            compare(theme(), before);
            page.styleCombo.activated(1);
            compare(theme(), dark);
            compare(page.styleCombo.currentIndex, 1);
            page.styleCombo.activated(0);
            compare(theme(), light);
            compare(page.styleCombo.currentIndex, 0);
            verify(writes.count >= 1);
        }

        function test_blocks_data() {
            return [
                {tag: "none, video", deko: 0, kind: 2, color: false, white: false, dynamic: false, schedule: false},
                {tag: "colour, video", deko: 1, kind: 2, color: true, white: false, dynamic: false, schedule: true},
                {tag: "colour, T73", deko: 1, kind: 4, color: true, white: true, dynamic: false, schedule: true},
                {tag: "colour, red light", deko: 1, kind: 5, color: true, white: false, dynamic: false, schedule: true},
                {tag: "dynamic, standing", deko: 2, kind: 3, color: false, white: false, dynamic: true, schedule: true},
                {tag: "dynamic, T73", deko: 2, kind: 4, color: false, white: true, dynamic: true, schedule: true},
            ];
        }

        function test_blocks(data) {
            dekoLightHandler.dekoAvailable = data.deko;
            videoMenuHandler.available = data.kind;
            var page = makePage();
            compare(page.colorSection.visible, data.color);
            compare(page.whiteLightSection.visible, data.white);
            compare(page.dynamicSection.visible, data.dynamic);
            compare(findChild(page.scheduleSection, "sectionCaption").visible, data.schedule);
            compare(findChild(page.scheduleList, "scheduleAdd").visible, data.schedule);
            // The red-light kind keeps only the preset row.
            var red = data.kind === 5;
            compare(findChild(page, "hueRow").visible, data.color && !red);
            compare(findChild(page, "whiteRow").visible, data.color && !red);
            compare(page.randomSwitch.enabled, data.deko === 1);
            // The schedule follows the last block shown.
            var above = data.dynamic ? page.dynamicSection : data.white ? page.whiteLightSection
                      : data.color ? page.colorSection : null;
            if (above !== null)
                verify(page.scheduleSection.y > above.y);
        }

        function test_randomAndGlimora_data() {
            return [
                {tag: "random shown", control: "randomSwitch", deko: 1, gm: 1, value: true, checked: true, enabled: true},
                {tag: "random without colour light", control: "randomSwitch", deko: 2, gm: 1, value: true, checked: false, enabled: false},
                {tag: "glimora shown", control: "glimoraSwitch", deko: 1, gm: 2, value: true, checked: true, enabled: true},
                {tag: "glimora without booster", control: "glimoraSwitch", deko: 1, gm: 0, value: true, checked: false, enabled: false},
            ];
        }

        function test_randomAndGlimora(data) {
            dekoLightHandler.dekoAvailable = data.deko;
            sunshineHandler.gmAvailable = data.gm;
            var flag = data.control === "randomSwitch" ? "random" : "glimora";
            dekoLightHandler[flag] = data.value;
            var page = makePage();
            var control = page[data.control];
            compare(control.checked, data.checked);
            compare(control.enabled, data.enabled);
            mouseClick(control, control.width / 2, control.height / 2);
            compare(dekoLightHandler[flag], data.enabled ? !data.value : data.value);
            sunshineHandler.gmAvailable = 1;
        }

        function test_einstellenSetsTheCurve() {
            var page = makePage();
            tap(page.logarithmicButton);
            compare(daliHandler.calls, ["setLogarithmic"]);
        }

        function test_whiteBrightness() {
            videoMenuHandler.available = videoMenuHandler.DISPLAY_T73;
            var page = makePage();
            compare(page.brightnessSlider.value, 100);
            dekoLightHandler.whiteBrightness = 200;
            compare(page.brightnessSlider.value, 200);
            var slider = page.brightnessSlider;
            page.scrollArea.contentY = slider.mapToItem(page.scrollArea.contentItem, 0, 0).y - 100;
            tap(slider, slider.leftPadding + slider.availableWidth);
            compare(dekoLightHandler.whiteBrightness, 200);
            tap(page.brightnessConfirm);
            compare(dekoLightHandler.whiteBrightness, 254);
        }

        function test_dynamicLight_data() {
            return [
                {tag: "off: minus ignored", dynlight: false, area: "minusArea", show: 3, opacity: 0.5},
                {tag: "off: plus ignored", dynlight: false, area: "plusArea", show: 3, opacity: 0.5},
                {tag: "on: minus", dynlight: true, area: "minusArea", show: 2, opacity: 1},
                {tag: "on: plus", dynlight: true, area: "plusArea", show: 4, opacity: 1},
            ];
        }

        function test_dynamicLight(data) {
            dekoLightHandler.dekoAvailable = 2;
            dekoLightHandler.dynlight = data.dynlight;
            var page = makePage();
            compare(findChild(page.showRow, "rowLabel").opacity, data.opacity);
            compare(page.showRow.minusButton.parent.opacity, data.opacity);
            compare(page.showRow.value, "3");
            mouseClick(page.showRow[data.area], 10, 10);
            compare(dekoLightHandler.dynShow, data.show);
            tap(page.dynlightSwitch);
            compare(dekoLightHandler.dynlight, !data.dynlight);
        }

        function test_schedule() {
            dekoLightHandler.schedule = "6:0#7:0#1,8:0#9:0#2";
            var page = makePage();
            var list = page.scheduleList;
            compare(list.rows.length, 2);
            // 135 apart: a row of 125 and its gap.
            tryCompare(list.rows[1], "y", 135);
            compare(list.rows[0].y, 0);
            var add = findChild(list, "scheduleAddArea");
            var shown = findChild(list, "scheduleAdd");
            page.scrollArea.contentY = page.scrollArea.contentHeight - page.scrollArea.height;
            for (var rows = 2; rows < 7; rows++) {
                verify(shown.visible);
                mouseClick(add, add.width / 2, add.height / 2);
                page.scrollArea.contentY = page.scrollArea.contentHeight - page.scrollArea.height;
            }
            compare(list.rows.length, 7);
            verify(!shown.visible);
            compare(dekoLightHandler.schedule, "6:0#7:0#1,8:0#9:0#2");
            list.rows[6].deleteSchedule();
            compare(dekoLightHandler.schedule, "6:0#7:0#1,8:0#9:0#2,0:0#0:0#0,0:0#0:0#0,0:0#0:0#0,0:0#0:0#0");
            tryVerify(function () { return shown.visible; });
            // Stored changes are shown at the next login only.
            dekoLightHandler.schedule = "1:0#2:0#4";
            compare(list.rows.length, 6);
            configMenuHandler.authLevel = 2;
            compare(list.rows.length, 1);
            configMenuHandler.authLevel = 3;
        }

        function test_gallery_data() {
            return [
                {tag: "colour-video", deko: 1, kind: 2},
                {tag: "colour-t73", deko: 1, kind: 4},
                {tag: "colour-redlight", deko: 1, kind: 5},
                {tag: "dynamic-stelo", deko: 2, kind: 3},
                {tag: "none", deko: 0, kind: 2},
            ];
        }

        function test_gallery(data) {
            dekoLightHandler.dekoAvailable = data.deko;
            videoMenuHandler.available = data.kind;
            dekoLightHandler.schedule = "6:30#22:0#31";
            var page = makePage();
            waitForRendering(page);
            grabImage(host).save(galleryDir + "/deko-" + data.tag + ".png");
        }
    }
}
