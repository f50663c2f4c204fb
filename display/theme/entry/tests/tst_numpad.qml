import QtQuick 2.15
import QtTest 1.15
import "qrc:/"
import "touch.js" as Touch

// The service-code pad: keys as a table of taps to the code handed on.
Item {
    id: host
    width: 400
    height: 500

    Component { id: numpadComponent; Numpad {} }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        id: testCase
        name: "Numpad"
        when: windowShown

        property var pad

        function init() {
            pad = createTemporaryObject(numpadComponent, host);
            verify(pad !== null);
        }

        function key(name) {
            return name === "ok" ? pad.numpadButtonOk
                 : name === "back" ? pad.numpadButtonBackspace : pad["numpadButton" + name];
        }

        // Taps one key, past the debounce of the one before.
        function tap(name) {
            var button = key(name);
            mousePress(button, button.width / 2, button.height / 2);
            mouseRelease(button, button.width / 2, button.height / 2);
            Touch.settle(testCase, button);
        }

        // verify, not compare: a failure message never shows a code.
        function test_keys_data() {
            return [
                {tag: "digits", keys: ["1", "2", "3"], codes: [], left: "123"},
                {tag: "every digit", keys: ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ok"],
                 codes: ["0123456789"], left: ""},
                {tag: "backspace", keys: ["4", "5", "back", "6", "ok"], codes: ["46"], left: ""},
                {tag: "backspace on empty", keys: ["back", "back", "7", "ok"], codes: ["7"], left: ""},
                {tag: "check twice", keys: ["4", "5", "back", "6", "ok", "ok"], codes: ["46", ""], left: ""},
                {tag: "no length limit", keys: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2",
                                                "3", "4", "5", "6", "7", "8", "9", "0", "ok"],
                 codes: ["12345678901234567890"], left: ""},
            ];
        }

        function test_keys(data) {
            var spy = createTemporaryObject(spyComponent, host, {target: pad, signalName: "codeEntered"});
            data.keys.forEach(tap);
            verify(spy.count === data.codes.length, "number of codes entered");
            for (var i = 0; i < data.codes.length; i++)
                verify(spy.signalArguments[i][0] === data.codes[i], "code " + i + " as typed");
            verify(pad.enteredCode === data.left, "digits left in the pad");
            verify(pad.codeInput.displayText === "•".repeat(data.left.length), "masked field");
        }

        function test_secondTapWithin120msAddsNothing() {
            var button = pad.numpadButton3;
            mousePress(button, 10, 10);
            mouseRelease(button, 10, 10);
            mousePress(button, 10, 10);
            mouseRelease(button, 10, 10);
            verify(pad.enteredCode.length === 1);
            Touch.settle(testCase, button);
            mousePress(button, 10, 10);
            mouseRelease(button, 10, 10);
            verify(pad.enteredCode.length === 2);
        }

        function test_keyDarkWhilePressed() {
            var button = pad.numpadButtonOk;
            mousePress(button, 10, 10);
            compare(String(button.color), "#aaaaaa");
            mouseRelease(button, 10, 10);
            compare(String(button.color), "#fec900");
        }

        function test_labelsAndNumbers() {
            for (var digit = 0; digit <= 9; digit++) {
                compare(pad["numpadButton" + digit].number, digit);
                compare(pad["numpadButton" + digit].numberString, String(digit));
            }
            compare(pad.numpadButtonOk.number, -1);
            compare(pad.numpadButtonBackspace.number, -2);
            compare(pad.numpadButtonOk.numberIcon, "qrc:/icons/servicemenu/haken_white.svg");
            compare(pad.numpadButtonBackspace.numberIcon, "qrc:/icons/servicemenu/delete.svg");
        }
    }
}
