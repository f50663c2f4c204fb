import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The appearance panel and the colour picker with the host's protocol
// between them: one answer per opening, -1 writes nothing, test switches
// write the negation, brightness steps by one and not below 0.
Item {
    id: host
    width: 900
    height: 800

    Component { id: spyComponent; SignalSpy {} }
    Component { id: appearanceComponent; AppearanceMenu { width: 860; height: 780 } }
    Component { id: pickerComponent; ColorPicker { width: 860; height: 780 } }

    TestCase {
        name: "Appearance"
        when: windowShown

        property var answers: []
        property var spies: []

        function init() {
            answers = [];
            colorHandler.baseActive = "#fec900";
            colorHandler.backlightOut = 0;
            colorHandler.backlightIn = 0;
            serviceHandler.displayTestOut = false;
            serviceHandler.touchTestOut = false;
            serviceHandler.displayTestIn = false;
            serviceHandler.touchTestIn = false;
        }

        // Spies on the lasting stand-ins let go of them before they go.
        function spyOn(target, signalName) {
            var spy = createTemporaryObject(spyComponent, host, {target: target, signalName: signalName});
            spies.push(spy);
            return spy;
        }

        function cleanup() {
            spies.forEach(function (spy) { spy.target = null; });
            spies = [];
        }

        function tap(item) {
            verify(item.visible, item.objectName);
            mouseClick(item, item.width / 2, item.height / 2);
        }

        // Opens a picker as the host does: callback, text, swatch, toHSV().
        function openPicker(hexcolor) {
            var picker = createTemporaryObject(pickerComponent, host);
            picker.callback = function (result) { answers.push(result); };
            picker.hexcolorInput.text = hexcolor;
            picker.colorRect.color = hexcolor;
            picker.toHSV();
            picker.visible = true;
            return picker;
        }

        function test_pickerSlidersFromText_data() {
            return [
                {tag: "grey", text: "#808080", hue: 0, sat: 0, val: 128},
                {tag: "red", text: "#ff0000", hue: 0, sat: 255, val: 255},
                {tag: "orange", text: "#ff8000", hue: 30, sat: 255, val: 255},
                {tag: "upper case", text: "#00FF00", hue: 120, sat: 255, val: 255},
            ];
        }

        function test_pickerSlidersFromText(data) {
            var picker = openPicker(data.text);
            compare([picker.colorSlider.value, picker.saturationSlider.value, picker.brightnessSlider.value],
                    [data.hue, data.sat, data.val]);
            // Setting the sliders leaves the text as the host gave it.
            compare(picker.hexcolorInput.text, data.text);
        }

        function test_okUnchangedGivesTheSameText() {
            var picker = openPicker("#12ab34");
            tap(picker.confirm);
            compare(answers, ["#12ab34"]);
            verify(!picker.visible);
        }

        function test_cancelAnswersMinusOneOnce() {
            var picker = openPicker("#12ab34");
            tap(picker.cancel);
            compare(answers, [-1]);
            verify(!picker.visible);
            picker.visible = true;
            tap(picker.cancel);
            compare(answers, [-1]);
        }

        function test_fiveDigitsNeverFinish() {
            var picker = openPicker("#808080");
            picker.hexcolorInput.forceActiveFocus();
            picker.hexcolorInput.selectAll();
            keyClick(Qt.Key_Delete);
            "#12ab3".split("").forEach(function (character) { keyClick(character); });
            keyClick(Qt.Key_Return);
            compare(picker.hexcolorInput.text, "#12ab3");
            compare(picker.colorSlider.value, 0);
            compare(picker.saturationSlider.value, 0);
            verify(Qt.colorEqual(picker.colorRect.color, "#808080"));
            tap(picker.confirm);
            compare(answers, []);
            verify(picker.visible);
            keyClick("4");
            keyClick(Qt.Key_Return);
            verify(Qt.colorEqual(picker.colorRect.color, "#12ab34"));
            compare(picker.saturationSlider.value, 228);
            tap(picker.confirm);
            compare(answers, ["#12ab34"]);
        }

        function test_sliderMoveWritesTheText() {
            var picker = openPicker("#ff0000");
            var slider = picker.brightnessSlider;
            mousePress(slider, slider.leftPadding, slider.height / 2);
            mouseRelease(slider, slider.leftPadding, slider.height / 2);
            compare(slider.value, 0);
            compare(picker.hexcolorInput.text, "#000000");
            verify(Qt.colorEqual(picker.colorRect.color, "#000000"));
        }

        function test_swatchAsksForThePicker() {
            var panel = createTemporaryObject(appearanceComponent, host);
            var requests = spyOn(panel, "colorPickerReq");
            tap(panel.baseActiveSwatch);
            compare(requests.count, 1);
            compare(requests.signalArguments[0][1], "#fec900");
            var callback = requests.signalArguments[0][0];
            var writes = spyOn(colorHandler, "baseActiveChanged");
            panel.visible = false;
            callback(-1);
            verify(panel.visible);
            compare(writes.count, 0);
            panel.visible = false;
            callback("#102030");
            verify(panel.visible);
            compare(writes.count, 1);
            verify(Qt.colorEqual(colorHandler.baseActive, "#102030"));
        }

        function test_testSwitchesWriteTheNegation_data() {
            return [
                {tag: "outer screen", control: "displayTestOutSwitch", flag: "displayTestOut"},
                {tag: "outer touch", control: "touchTestOutSwitch", flag: "touchTestOut"},
                {tag: "inner screen", control: "displayTestInSwitch", flag: "displayTestIn"},
                {tag: "inner touch", control: "touchTestInSwitch", flag: "touchTestIn"},
            ];
        }

        function test_testSwitchesWriteTheNegation(data) {
            var panel = createTemporaryObject(appearanceComponent, host);
            panel.scrollArea.contentY = panel.scrollArea.contentHeight - panel.scrollArea.height;
            var control = panel[data.control];
            var knob = findChild(control, "knob");
            tap(control);
            verify(serviceHandler[data.flag]);
            tap(control);
            verify(!serviceHandler[data.flag]);
            // One picture whatever the flag.
            serviceHandler[data.flag] = true;
            compare(knob.x, 4);
        }

        function test_brightnessSteps_data() {
            return [
                {tag: "outer minus at 0", row: "backlightOutRow", value: "backlightOut", start: 0, area: "minusArea", end: 0},
                {tag: "outer plus", row: "backlightOutRow", value: "backlightOut", start: 0, area: "plusArea", end: 1},
                {tag: "inner minus", row: "backlightInRow", value: "backlightIn", start: 7, area: "minusArea", end: 6},
                {tag: "inner plus", row: "backlightInRow", value: "backlightIn", start: 254, area: "plusArea", end: 255},
            ];
        }

        function test_brightnessSteps(data) {
            var panel = createTemporaryObject(appearanceComponent, host);
            panel.scrollArea.contentY = panel.scrollArea.contentHeight - panel.scrollArea.height;
            colorHandler[data.value] = data.start;
            var row = panel[data.row];
            compare(findChild(row, "rowLabel").text, "Helligkeit");
            var writes = spyOn(colorHandler, data.value + "Changed");
            tap(row[data.area]);
            compare(colorHandler[data.value], data.end);
            compare(writes.count, data.start === data.end ? 0 : 1);
        }

        function test_gallery() {
            var panel = createTemporaryObject(appearanceComponent, host);
            waitForRendering(panel);
            grabImage(host).save(galleryDir + "/appearance.png");
            panel.visible = false;
            var picker = openPicker("#ff8000");
            waitForRendering(picker);
            grabImage(host).save(galleryDir + "/picker.png");
        }
    }
}
