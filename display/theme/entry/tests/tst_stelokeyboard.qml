import QtQuick 2.15
import QtTest 1.15
import "qrc:/"
import "touch.js" as Touch

// The standing cabin's keyboard: its one table in each layer, editing at
// the end, lower case after every key, no caps lock.
Item {
    id: host
    width: 600
    height: 1000

    Component { id: keyboardComponent; SteloScreenKeyboard {} }

    TestCase {
        id: testCase
        name: "SteloScreenKeyboard"
        when: windowShown

        property var keyboard
        property var received

        function init() {
            received = [];
            keyboard = createTemporaryObject(keyboardComponent, host);
            verify(keyboard !== null);
        }

        function show(text, mode) {
            keyboard.show(function (t) { received.push(t); }, text, mode, true);
        }

        function key(row, position) {
            return findChild(keyboard, "key" + row + "." + position);
        }

        function tap(item) {
            Touch.tap(testCase, item);
        }

        function field() {
            return keyboard.input.text;
        }

        // Empty labels stand as "□".
        function test_layer_data() {
            return [
                {tag: "lower", layer: 0, expected: "1234567890-=abcdefghijklmnopqrstuvwxyz;'°|,."},
                {tag: "upper", layer: 1, expected: "1234567890_+ABCDEFGHIJKLMNOPQRSTUVWXYZ:\"§□<>"},
                {tag: "symbols", layer: 2, expected: "!@#$%^&*()=□+~`{[]}□øØæÆµ»«¢·…ß□□□□□□ÄäÜüÖö€"},
            ];
        }

        function test_layer(data) {
            show("", 0);
            var typed = "";
            var labels = "";
            for (var i = 0; i < 44; i++) {
                keyboard.switchToKeytable(data.layer);
                var item = keyboard.characterKeys.itemAt(i);
                labels += item.text.text === "" ? "□" : item.text.text;
                item.pressed(item.text.text);
            }
            compare(labels, data.expected);
            tap(keyboard.enter);
            compare(received, [data.expected.replace(/□/g, "")]);
        }

        function test_fortyFourKeysSixToARow() {
            show("", 0);
            compare(keyboard.characterKeys.count, 44);
            compare(key(8, 2).text.text, ">");
            verify(key(8, 3) === null);
            compare(key(2, 1).y - key(1, 1).y, 70);
            compare(keyboard.space.x + keyboard.space.width, key(7, 6).x + key(7, 6).width);
            compare(keyboard.modal.width, 480);
            compare(keyboard.modal.height, 900);
            compare(String(keyboard.modal.color), "#cccccc");
        }

        function test_switchToKeytable_data() {
            return [
                {tag: "0", l: 0, keytable: 0, symbols: "@%=?", shift: "↑"},
                {tag: "1", l: 1, keytable: 1, symbols: "@%=?", shift: "↓"},
                {tag: "2", l: 2, keytable: 2, symbols: "ABC…", shift: "↑"},
                {tag: "3", l: 3, keytable: 0, symbols: "@%=?", shift: "↑"},
            ];
        }

        function test_switchToKeytable(data) {
            show("", 0);
            keyboard.switchToKeytable(data.l);
            compare(keyboard.keytable, data.keytable);
            compare(keyboard.symbols.text.text, data.symbols);
            compare(keyboard.shift.text.text, data.shift);
        }

        function test_editsAtTheEndAndReturnsToLowerCase() {
            show("ab", 0);
            keyboard.input.cursorPosition = 0;
            tap(key(3, 3));
            compare(field(), "abC");
            compare(keyboard.keytable, 0);
            tap(keyboard.symbols);
            tap(key(1, 1));
            compare(field(), "abC!");
            compare(keyboard.keytable, 0);
            tap(keyboard.space);
            tap(keyboard.backspace);
            Touch.settle(testCase, keyboard.backspace);
            tap(keyboard.backspace);
            compare(field(), "abC");
        }

        function test_shiftHasNoHold() {
            show("x", 0);
            keyboard.switchToKeytable(0);
            // released past the hold and its debounce, it still shifts
            Touch.hold(testCase, keyboard.shift);
            Touch.settle(testCase, keyboard.shift);
            mouseRelease(keyboard.shift, keyboard.shift.width / 2, keyboard.shift.height / 2);
            compare(keyboard.keytable, 1);
            tap(key(3, 1));
            compare(field(), "xA");
            compare(keyboard.keytable, 0);
        }

        function test_emptyFieldStartsUpperCase() {
            show("a", 0);
            keyboard.switchToKeytable(0);
            tap(keyboard.backspace);
            compare(keyboard.keytable, 1);
        }

        function test_enterAndAbort() {
            show("abc", 0);
            tap(keyboard.abort);
            verify(!keyboard.visible);
            compare(received, []);
            show("abc", 0);
            tap(key(1, 1));
            tap(keyboard.enter);
            compare(received, ["abc1"]);
            verify(!keyboard.visible);
            compare(field(), "");
        }

        function test_failingCallbackStillCloses() {
            show("", 0);
            tap(key(3, 1));
            keyboard.callback = function (t) {
                received.push(t);
                throw new Error("Name nicht gespeichert");
            };
            qmlWarnings.expected = "Name nicht gespeichert";
            tap(keyboard.enter);
            compare(qmlWarnings.expected, "", "the callback's error reaches QML");
            compare(received.length, 1);
            verify(!keyboard.visible);
            compare(keyboard.keytable, 1);
            compare(field(), "");
        }

        function test_numericMode() {
            show("", 1);
            compare(keyboard.modal.height, 480);
            verify(!key(1, 1).visible);
            verify(!keyboard.space.visible);
            compare(keyboard.backspace.width, 150);
            compare(keyboard.backspace.height, 75);
            tap(findChild(keyboard, "digit5"));
            tap(findChild(keyboard, "digit0"));
            tap(keyboard.enter);
            compare(received, ["50"]);
        }
    }
}
