import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The DALI page, the assignment page with its lamp strip, unassigned list
// and question, and the LED firmware list, on stand-in handlers.
Item {
    id: host
    width: 1280
    height: 800

    Component { id: spyComponent; SignalSpy {} }
    Component { id: manualComponent; DaliManualMenu { width: 860; height: 780 } }
    Component { id: assignmentComponent; DaliAssignmentMenu { width: 1280; height: 800 } }
    Component { id: firmwareComponent; T73LEDFirmwareCheck { width: 860; height: 780 } }

    TestCase {
        name: "Dali"
        when: windowShown

        property var spies: []

        function init() {
            daliHandler.calls = [];
            daliHandler.refuseSend = false;
            daliHandler.daliManualAddress = 0;
            daliHandler.daliManualData = 0;
            daliHandler.daliManualChannel = 0;
            daliHandler.daliManualShowChannel = 0;
            daliHandler.daliFoundDevicesOldFw = [];
            daliHandler.daliFoundDevicesNum = [];
            daliHandler.daliFoundDevicesCount = 0;
            daliHandler.daliInitMatchAddress = [];
            daliHandler.daliInitPhysicalAddresses = [];
            daliHandler.daliInitPhysicalAddressIndex = 0;
            daliHandler.daliInitTestAddress = 0;
            daliHandler.daliFwAddresses = [];
            daliHandler.daliFwVersions = [];
            daliHandler.daliFwChannel = 0;
            tanningHandler.error = false;
            tanningHandler.errorType = "";
            tanningHandler.errorFeedback = "";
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

        function make(component) {
            var page = createTemporaryObject(component, host);
            verify(page !== null);
            return page;
        }

        function tap(item) {
            verify(item.visible, item.objectName);
            mouseClick(item, item.width / 2, item.height / 2);
        }

        function panel(page, number) {
            return findChild(page, "lampPanel" + number);
        }

        function panelColour(page, number) {
            return String(findChild(panel(page, number), "panelImage").color);
        }

        function buttonColour(page, number, address) {
            var popup = panel(page, number).popup;
            return String(findChild(popup.contentItem, "popupButton" + address).color);
        }

        function found(addresses, oldFirmware) {
            daliHandler.daliFoundDevicesOldFw = oldFirmware;
            daliHandler.daliFoundDevicesNum = addresses;
            daliHandler.daliFoundDevicesCount = addresses.length;
        }

        // DaliManualMenu

        function test_manualCombosShowAndWrite() {
            var page = make(manualComponent);
            compare(page.tubeCombo.currentIndex, 0);
            compare(page.channelCombo.currentIndex, -1);
            daliHandler.daliManualShowChannel = 3;
            daliHandler.daliManualChannel = 7;
            compare(page.tubeCombo.currentIndex, 2);
            compare(page.channelCombo.currentIndex, 6);
            page.tubeCombo.activated(0);
            compare(daliHandler.daliManualShowChannel, 1);
            page.channelCombo.activated(1);
            compare(daliHandler.daliManualChannel, 2);
            daliHandler.daliManualChannel = 5;
            compare(page.channelCombo.currentIndex, 4);
            compare(page.tubeCombo.model, ["Tube 1", "Tube 2", "Tube 3", "Tube 4", "Tube 5"]);
            compare(page.channelCombo.model, ["1", "2", "3", "4", "5", "6", "7"]);
        }

        function test_manualFieldsOpenTheKeyboard_data() {
            return [
                {tag: "address", field: "addressField", property: "daliManualAddress", shown: 0, text: "", entry: "5", written: 5},
                {tag: "value", field: "dataField", property: "daliManualData", shown: 17, text: "17", entry: "200", written: 200},
                {tag: "empty entry", field: "addressField", property: "daliManualAddress", shown: 9, text: "9", entry: "", written: 9},
                {tag: "address 0", field: "addressField", property: "daliManualAddress", shown: 9, text: "9", entry: "0", written: 0},
            ];
        }

        function test_manualFieldsOpenTheKeyboard(data) {
            daliHandler[data.property] = data.shown;
            var page = make(manualComponent);
            var requests = spyOn(page, "keyboardRequested");
            tap(page[data.field]);
            compare(requests.count, 1);
            compare(requests.signalArguments[0][1], data.text);
            compare(requests.signalArguments[0][2], 1);
            requests.signalArguments[0][0](data.entry);
            compare(daliHandler[data.property], data.written);
        }

        function test_manualButtons() {
            daliHandler.daliManualAddress = 5;
            daliHandler.daliManualData = 200;
            daliHandler.daliManualChannel = 1;
            daliHandler.daliManualShowChannel = 4;
            var page = make(manualComponent);
            compare(page.addressField.text, "5");
            tap(page.sendButton);
            compare(daliHandler.calls, ["sendToDali"]);
            tap(page.resetButton);
            compare([daliHandler.daliManualAddress, daliHandler.daliManualData, daliHandler.daliManualChannel], [0, 0, 0]);
            var requests = spyOn(page, "assignmentMenuRequested");
            tap(page.initButton);
            compare(daliHandler.calls, ["sendToDali", "initDaliTube"]);
            compare(requests.count, 1);
            compare(requests.signalArguments[0][0], 4);
        }

        // DaliAssignmentMenu

        function test_lampColours_data() {
            return [
                {tag: "assigned 2 and 5", physical: [2, 5], test: 0,
                 panels: {17: "#00ff00", 19: "#555555", 1: "#555555"},
                 buttons: [[17, 2, "#00ff00"], [17, 5, "#00ff00"], [19, 2, "#00ff00"], [19, 1, "#ffffff"]]},
                {tag: "assigned 23 and 9", physical: [23, 0, 9], test: 0,
                 panels: {1: "#00ff00", 14: "#00ff00", 2: "#555555"}, buttons: [[17, 2, "#ffffff"]]},
                {tag: "5 under test", physical: [2, 5], test: 5,
                 panels: {17: "#fec900", 19: "#555555"},
                 buttons: [[17, 2, "#00ff00"], [17, 5, "#fec900"], [19, 2, "#00ff00"]]},
                {tag: "12 under test", physical: [12, 9], test: 12,
                 panels: {11: "#fec900", 14: "#00ff00"}, buttons: []},
                {tag: "test address not listed", physical: [9], test: 12,
                 panels: {11: "#555555", 14: "#00ff00"}, buttons: []},
                {tag: "addresses no panel shows", physical: [4, 7, 16, 24], test: 0,
                 panels: {1: "#555555", 8: "#555555", 16: "#555555"}, buttons: [[17, 2, "#ffffff"]]},
            ];
        }

        function test_lampColours(data) {
            var page = make(assignmentComponent);
            daliHandler.daliInitPhysicalAddresses = data.physical;
            if (data.test !== 0)
                daliHandler.daliInitTestAddress = data.test;
            for (var number in data.panels)
                compare(panelColour(page, number), data.panels[number], "panel " + number);
            data.buttons.forEach(function (button) {
                compare(buttonColour(page, button[0], button[1]), button[2], "button " + button[1] + " of " + button[0]);
            });
            // Hidden and shown again: every panel grey.
            page.visible = false;
            page.visible = true;
            for (number = 1; number <= 19; number++)
                compare(panelColour(page, number), "#555555");
        }

        function test_stripHoldsNineteenPanels() {
            var page = make(assignmentComponent);
            var labels = [];
            var pictures = [];
            for (var number = 1; number <= 19; number++) {
                labels.push(panel(page, number).panel.label);
                pictures.push(findChild(panel(page, number), "panelImage").source.toString().slice(-14));
            }
            compare(labels, ["23", "22", "21", "20", "19", "18", "17", "15", "14", "13", "12", "11", "10",
                             "9", "8", "6", "2/5", "3", "2/1"]);
            for (number = 0; number < 19; number++)
                compare(pictures[number], number % 2 === 0 ? "ledpanel_1.svg" : "ledpanel_2.svg");
            var strip = findChild(page, "lampStrip");
            compare([strip.contentWidth, strip.contentHeight], [1630, 158]);
            compare(findChild(page, "tubeLabel").text, "Tube 0");
            page.tubeNumber = 3;
            compare(findChild(page, "tubeLabel").text, "Tube 3");
        }

        function test_unassignedList() {
            var page = make(assignmentComponent);
            found([5, 9], [false, true]);
            var list = page.unassignedList;
            compare(list.count, 2);
            list.forceLayout();
            var first = list.itemAtIndex(0);
            var second = list.itemAtIndex(1);
            compare(first.addressText, "5");
            compare(String(findChild(first, "addressLabel").color), "#000000");
            compare(second.addressText, "9");
            compare(String(findChild(second, "addressLabel").color), "#ff0000");
            compare([first.width, first.height, first.radius, first.border.width], [50, 50, 5, 2]);
            verify(!first.selectedFill);
            found([12], [false]);
            compare(list.count, 1);
        }

        function test_tapBeforeNextSendsNothing() {
            var page = make(assignmentComponent);
            found([5, 9], [false, false]);
            var writes = spyOn(daliHandler, "daliInitMatchAddressChanged");
            tap(findChild(panel(page, 1), "panelArea"));
            compare(writes.count, 0);
            compare(daliHandler.calls, []);
        }

        function test_nextWithEmptyListSendsNothing() {
            var page = make(assignmentComponent);
            page.tubeNumber = 2;
            tap(page.nextButton);
            compare(daliHandler.calls, []);
            compare(daliHandler.daliManualChannel, 0);
            compare(page.selectedUnassignedAddress, 0);
        }

        function test_nextThenTap_data() {
            return [
                {tag: "single panel", number: 1, address: 23},
                {tag: "popup 17, button 5", number: 17, button: 5, address: 5},
                {tag: "popup 19, button 1", number: 19, button: 1, address: 1},
            ];
        }

        function test_nextThenTap(data) {
            var page = make(assignmentComponent);
            page.tubeNumber = 2;
            found([5, 9], [false, false]);
            tap(page.nextButton);
            compare([daliHandler.daliManualChannel, daliHandler.daliManualData, daliHandler.daliManualAddress], [2, 200, 5]);
            compare(daliHandler.calls, ["sendToDali"]);
            compare(page.selectedUnassignedAddress, 5);
            page.unassignedList.forceLayout();
            verify(page.unassignedList.itemAtIndex(0).selectedFill);
            var target = panel(page, data.number);
            findChild(page, "lampStrip").contentX = Math.min(target.x, 1630 - findChild(page, "lampStrip").width);
            tap(findChild(target, "panelArea"));
            if (data.button !== undefined) {
                verify(target.popup.opened);
                tap(findChild(target.popup.contentItem, "popupButton" + data.button));
                tryVerify(function () { return !target.popup.visible; });
            }
            compare(daliHandler.daliInitMatchAddress, [5, data.address]);
            verify(!page.unassignedList.itemAtIndex(0).selectedFill);
            // centrald takes the pair and clears it.
            daliHandler.daliInitMatchAddress = [];
            compare(page.selectedUnassignedAddress, 0);
        }

        // A lamp centrald did not light is neither marked nor paired.
        function test_refusedNextMarksNothing() {
            var page = make(assignmentComponent);
            page.tubeNumber = 2;
            found([5, 9], [false, false]);
            daliHandler.refuseSend = true;
            qmlWarnings.expected = "Error: Failed to send dali command";
            tap(page.nextButton);
            compare(qmlWarnings.expected, "");
            compare(daliHandler.calls, ["sendToDali"]);
            compare(page.selectedUnassignedAddress, 0);
            page.unassignedList.forceLayout();
            verify(!page.unassignedList.itemAtIndex(0).selectedFill);
            var writes = spyOn(daliHandler, "daliInitMatchAddressChanged");
            tap(findChild(panel(page, 1), "panelArea"));
            compare(writes.count, 0);
        }

        function test_question_data() {
            return [
                {tag: "yes, more to come", button: "yesButton", feedback: "yes", index: 0, count: 3, closes: false},
                {tag: "no, more to come", button: "noButton", feedback: "no", index: 1, count: 3, closes: false},
                {tag: "yes on the last", button: "yesButton", feedback: "yes", index: 2, count: 3, closes: true},
                {tag: "no on the last", button: "noButton", feedback: "no", index: 2, count: 3, closes: true},
            ];
        }

        function test_question(data) {
            var page = make(assignmentComponent);
            var closes = spyOn(page, "closeRequested");
            verify(page.nextButton.visible);
            verify(!page.questionArea.visible);
            tanningHandler.errorCaption = "DALI";
            tanningHandler.errorMessage = "Leuchtet <b>die</b> Lampe?";
            tanningHandler.errorType = "daliinit";
            tanningHandler.error = true;
            verify(!page.nextButton.visible);
            verify(page.questionArea.visible);
            compare(findChild(page, "questionCaption").text, "DALI");
            compare(findChild(page, "questionText").text, "Leuchtet <b>die</b> Lampe?");
            compare(findChild(page, "questionText").textFormat, Text.PlainText);
            daliHandler.daliInitPhysicalAddressIndex = data.index;
            daliHandler.daliFoundDevicesCount = data.count;
            tap(page[data.button]);
            compare(tanningHandler.errorFeedback, data.feedback);
            compare(closes.count, data.closes ? 1 : 0);
            // Answered, the question goes; its type stays.
            tanningHandler.error = false;
            verify(page.nextButton.visible);
            verify(!page.questionArea.visible);
        }

        // T73LEDFirmwareCheck

        function test_firmwareEntries_data() {
            return [
                {tag: "none", count: 0, shown: 0},
                {tag: "three", count: 3, shown: 3},
                {tag: "twenty-five", count: 25, shown: 20},
            ];
        }

        function test_firmwareEntries(data) {
            var page = make(firmwareComponent);
            var addresses = [];
            var versions = [];
            for (var i = 1; i <= data.count; i++) {
                addresses.push(String(i + 2));
                versions.push("1." + i);
            }
            daliHandler.daliFwAddresses = addresses;
            daliHandler.daliFwVersions = versions;
            var shown = 0;
            for (i = 1; i <= 20; i++) {
                var entry = findChild(page, "firmwareEntry" + i);
                if (!entry.visible)
                    continue;
                shown++;
                compare(findChild(entry, "firmwareAddress").text, "Adresse " + (i + 2));
                compare(findChild(entry, "firmwareVersion").text, "1." + i);
            }
            compare(shown, data.shown);
            if (data.count >= 2) {
                // Two to a row, left to right.
                var first = findChild(page, "firmwareEntry1");
                var second = findChild(page, "firmwareEntry2");
                tryVerify(function () { return second.x > first.x; }, 5000, "laid out");
                compare(second.y, first.y);
            }
        }

        function test_firmwareTube() {
            var page = make(firmwareComponent);
            compare(page.tubeCombo.currentIndex, -1);
            daliHandler.daliFwChannel = 2;
            compare(page.tubeCombo.currentIndex, 1);
            page.tubeCombo.activated(4);
            compare(daliHandler.daliFwChannel, 5);
        }

        function test_gallery() {
            var manual = make(manualComponent);
            waitForRendering(manual);
            grabImage(host).save(galleryDir + "/dali-manual.png");
            manual.visible = false;
            var page = make(assignmentComponent);
            page.tubeNumber = 1;
            found([5, 9, 12], [false, true, false]);
            daliHandler.daliInitPhysicalAddresses = [12, 5];
            daliHandler.daliInitTestAddress = 5;
            tanningHandler.errorCaption = "DALI";
            tanningHandler.errorMessage = "Leuchtet die Lampe an Position 5?";
            tanningHandler.errorType = "daliinit";
            tanningHandler.error = true;
            findChild(page, "lampStrip").contentX = 1630 - findChild(page, "lampStrip").width;
            waitForRendering(page);
            grabImage(host).save(galleryDir + "/dali-assignment.png");
            page.visible = false;
            var firmware = make(firmwareComponent);
            daliHandler.daliFwAddresses = ["5", "9", "12"];
            daliHandler.daliFwVersions = ["2.4", "1.8", "2.4"];
            waitForRendering(firmware);
            grabImage(host).save(galleryDir + "/dali-firmware.png");
        }
    }
}
