import QtQuick 2.15
import QtTest 1.15
import "qrc:/"
import "touch.js" as Touch
import "../../widgets/tests/waits.js" as Waits

// The service menu's on-screen keyboard: every layout and layer as a table
// of keys to characters, shift and caps lock, backspace, the http key, the
// numeric mode and long texts.
Item {
    id: host
    width: 1280
    height: 800

    // Empty labels stand as "□" in the tables.
    readonly property var tables: ({
        de: ["1234567890ßqwertzuiopüasdfghjklöäyxcvbnm,.-",
             "1234567890?QWERTZUIOPÜASDFGHJKLÖÄYXCVBNM;:_",
             "!\"§$%&/()=\\@^€+~*{[ø]}æ<>|'#”’‘ØÆ»«¢©„“µ·÷…"],
        us: ["1234567890-qwertyuiop\\asdfghjkl;'zxcvbnm,./",
             "1234567890_QWERTYUIOP\\ASDFGHJKL:\"ZXCVBNM<>?",
             "!@#$%^&*()=+~`{[]}□□□|□□□□□□□□□□□□□¢©□□µ□□□"]
    })

    Component { id: keyboardComponent; ScreenKeyboard {} }
    Component { id: spyComponent; SignalSpy {} }
    // The page behind the keyboard.
    Component { id: behindComponent; MouseArea { anchors.fill: parent; z: -1 } }

    TestCase {
        id: testCase
        name: "ScreenKeyboard"
        when: windowShown

        property var keyboard
        property var received

        function init() {
            languageHandler.language = 0;
            received = [];
            keyboard = createTemporaryObject(keyboardComponent, host);
            verify(keyboard !== null);
        }

        function cleanup() {
            languageHandler.language = 0;
        }

        function show(text, mode, webradio) {
            keyboard.show(function (t) { received.push(t); }, text, mode || 0, webradio);
        }

        function characterKey(row, position) {
            return findChild(keyboard, "key" + row + "." + position);
        }

        function keyAt(index) {
            return keyboard.characterKeys.itemAt(index);
        }

        function tap(key) {
            Touch.tap(testCase, key);
        }

        // Taps once the key's debounce has run out.
        function tapAgain(key) {
            Touch.settle(testCase, key);
            tap(key);
        }

        // Releases extra ms after the touch area reported the hold.
        function holdAndRelease(key, extra) {
            Touch.holdAndRelease(testCase, key, extra);
        }

        function labels() {
            var text = "";
            for (var i = 0; i < 43; i++)
                text += keyAt(i).text.text === "" ? "□" : keyAt(i).text.text;
            return text;
        }

        function field() {
            return keyboard.input.text;
        }

        function test_layer_data() {
            var cases = [];
            [["de", 1], ["us", 0], ["us", 2]].forEach(function (language) {
                ["lower", "upper", "symbols"].forEach(function (layer, column) {
                    cases.push({tag: language[0] + " " + layer + " (" + language[1] + ")",
                                language: language[1], column: column,
                                expected: host.tables[language[0]][column]});
                });
            });
            return cases;
        }

        // Labels of the 43 keys, and each key typing its label in its layer
        // (caps lock holds the upper case).
        function test_layer(data) {
            languageHandler.language = data.language;
            show("", 0);
            keyboard.caps = data.column === 1;
            keyboard.switchToKeytable([0, 3, 2][data.column]);
            compare(labels(), data.expected);
            for (var i = 0; i < 43; i++)
                keyAt(i).pressed(keyAt(i).text.text);
            tap(keyboard.enter);
            compare(received, [data.expected.replace(/□/g, "")]);
        }

        function test_keyPositions() {
            show("", 0);
            compare(characterKey(1, 1).text.text, "1");
            compare(characterKey(2, 11).text.text, "\\");
            compare(characterKey(4, 10).text.text, "?");
            verify(characterKey(4, 11) === null);
            compare(characterKey(2, 1).x - characterKey(1, 1).x, 65);
            compare(characterKey(3, 1).x - characterKey(1, 1).x, 80);
            compare(characterKey(4, 1).x - characterKey(1, 1).x, 105);
            compare(keyboard.modal.width, 1000);
            compare(keyboard.modal.height, 480);
        }

        function test_languageRelabelsAtOnce() {
            show("", 0);
            compare(characterKey(2, 6).text.text, "Y");
            languageHandler.language = 1;
            compare(characterKey(2, 6).text.text, "Z");
            compare(keyboard.layout, keyboard.layout_de);
            languageHandler.language = 2;
            compare(keyboard.layout, keyboard.layout_us);
        }

        function test_switchToKeytable_data() {
            return [
                {tag: "0", l: 0, keytable: 0, symbols: "@%=?", shift: "⇧", http: "http://"},
                {tag: "1", l: 1, keytable: 1, symbols: "@%=?", shift: "⇧", http: "https://"},
                {tag: "2", l: 2, keytable: 2, symbols: "ABC…", shift: "⇧", http: "http://"},
                {tag: "3", l: 3, keytable: 1, symbols: "@%=?", shift: "⇪", http: "https://"},
                {tag: "7", l: 7, keytable: 0, symbols: "@%=?", shift: "⇧", http: "http://"},
                {tag: "-1", l: -1, keytable: 0, symbols: "@%=?", shift: "⇧", http: "http://"},
            ];
        }

        function test_switchToKeytable(data) {
            show("", 0, true);
            keyboard.switchToKeytable(data.l);
            compare(keyboard.keytable, data.keytable);
            compare(keyboard.symbols.text.text, data.symbols);
            compare(keyboard.shift.text.text, data.shift);
            compare(keyboard.http.text.text, data.http);
        }

        function test_capitalThenLowerCase() {
            show("", 0);
            compare(keyboard.keytable, 1);
            tap(characterKey(3, 1));
            compare(field(), "A");
            compare(keyboard.keytable, 0);
            tap(characterKey(3, 2));
            compare(field(), "As");
        }

        function test_nonEmptyTextStartsUpperCase() {
            show("Hallo", 0);
            tap(characterKey(3, 1));
            tap(characterKey(3, 2));
            compare(field(), "HalloAs");
        }

        function test_shiftTapTogglesForOneCharacter() {
            show("x", 0);
            tap(characterKey(3, 1));
            compare(keyboard.keytable, 0);
            tap(keyboard.shift);
            compare(keyboard.keytable, 1);
            tap(characterKey(3, 2));
            tapAgain(keyboard.shift);
            tapAgain(keyboard.shift);
            compare(keyboard.keytable, 0);
            tap(characterKey(3, 3));
            compare(field(), "xASd");
        }

        function test_holdingShiftLocksUpperCase() {
            show("", 0);
            holdAndRelease(keyboard.shift);
            verify(keyboard.caps);
            compare(keyboard.shift.text.text, "⇪");
            compare(keyboard.keytable, 1);
            [1, 2, 3].forEach(function (position) { tap(characterKey(3, position)); });
            compare(field(), "ASD");
            compare(keyboard.keytable, 1);
            // symbols and back leaves the lock for lower case
            tap(keyboard.symbols);
            compare(keyboard.keytable, 2);
            tapAgain(keyboard.symbols);
            compare(keyboard.keytable, 0);
            verify(keyboard.caps);
            // a tap on shift ends the lock
            holdAndRelease(keyboard.shift);
            verify(keyboard.caps);
            tapAgain(keyboard.shift);
            verify(!keyboard.caps);
            compare(keyboard.keytable, 0);
        }

        function test_enterAndAbortEndCapsLock() {
            show("", 0);
            holdAndRelease(keyboard.shift);
            tap(keyboard.enter);
            verify(!keyboard.caps);
            show("", 0);
            holdAndRelease(keyboard.shift);
            tap(keyboard.abort);
            verify(!keyboard.caps);
            compare(keyboard.shift.text.text, "⇧");
        }

        function test_hideKeepsCapsAndCallsNothing() {
            show("abc", 0);
            holdAndRelease(keyboard.shift);
            keyboard.hide();
            verify(!keyboard.visible);
            verify(keyboard.caps);
            compare(field(), "");
            compare(keyboard.keytable, 1);
            compare(received, []);
        }

        function test_showAfterHideKeepsTheLockShown() {
            show("abc", 0);
            holdAndRelease(keyboard.shift);
            keyboard.hide();
            show("", 0);
            verify(keyboard.caps);
            compare(keyboard.shift.text.text, "⇪");
            tap(characterKey(3, 1));
            tap(characterKey(3, 2));
            compare(field(), "AS");
            compare(keyboard.shift.text.text, "⇪");
            // emptied again, the field starts a new text in the lock
            tapAgain(keyboard.backspace);
            tapAgain(keyboard.backspace);
            compare(field(), "");
            compare(keyboard.shift.text.text, "⇪");
        }

        function test_failingCallbackStillClosesAndResets() {
            show("", 0);
            holdAndRelease(keyboard.shift);
            tap(characterKey(3, 1));
            keyboard.callback = function (t) {
                received.push(t);
                throw new Error("Sender nicht gespeichert");
            };
            qmlWarnings.expected = "Sender nicht gespeichert";
            tap(keyboard.enter);
            compare(qmlWarnings.expected, "", "the callback's error reaches QML");
            compare(received, ["A"]);
            verify(!keyboard.visible);
            verify(!keyboard.caps);
            compare(keyboard.shift.text.text, "⇧");
            compare(keyboard.keytable, 1);
            compare(field(), "");
        }

        function test_httpAtCursor_data() {
            return [
                {tag: "layer 1", layer: 1, expected: "abhttps://c", cursor: 10},
                {tag: "layer 0", layer: 0, expected: "abhttp://c", cursor: 9},
                {tag: "symbols", layer: 2, expected: "abhttp://c", cursor: 9},
                {tag: "caps lock", layer: 3, expected: "abhttps://c", cursor: 10},
            ];
        }

        function test_httpAtCursor(data) {
            show("abc", 0, true);
            verify(keyboard.http.visible);
            keyboard.switchToKeytable(data.layer);
            keyboard.input.cursorPosition = 2;
            tap(keyboard.http);
            compare(field(), data.expected);
            compare(keyboard.input.cursorPosition, data.cursor);
        }

        function test_httpKeyOnlyForWebRadio() {
            show("", 0);
            verify(!keyboard.http.visible);
            show("", 1, true);
            verify(keyboard.http.visible);
            verify(!characterKey(1, 1).visible);
            verify(!keyboard.space.visible);
        }

        function test_backspace_data() {
            return [
                {tag: "middle", text: "abc", cursor: 2, expected: "ac", after: 1},
                {tag: "end", text: "abc", cursor: 3, expected: "ab", after: 2},
                {tag: "position 0", text: "abc", cursor: 0, expected: "abc", after: 0},
            ];
        }

        function test_backspace(data) {
            show(data.text, 0);
            keyboard.input.cursorPosition = data.cursor;
            tap(keyboard.backspace);
            compare(field(), data.expected);
            compare(keyboard.input.cursorPosition, data.after);
        }

        function test_deletingLastCharacterSwitchesToUpperCase() {
            show("a", 0);
            keyboard.switchToKeytable(0);
            tap(keyboard.backspace);
            compare(field(), "");
            compare(keyboard.keytable, 1);
        }

        function test_holdingBackspaceRepeats() {
            show("x".repeat(100), 0);
            var deletes = createTemporaryObject(spyComponent, host, {target: keyboard.backspace, signalName: "pressed"});
            Touch.hold(testCase, keyboard.backspace);
            // one on the hold, then one per 50 ms
            tryVerify(function () { return deletes.count >= 3; }, 10000);
            mouseRelease(keyboard.backspace, keyboard.backspace.width / 2, keyboard.backspace.height / 2);
            compare(field().length, 100 - deletes.count);
            verify(!keyboard.backspace.holding);
            wait(200);
            compare(field().length, 100 - deletes.count);
        }

        function test_canceledHoldEndsTheRepeat() {
            show("x".repeat(100), 0);
            var key = keyboard.backspace;
            var deletes = createTemporaryObject(spyComponent, host, {target: key, signalName: "pressed"});
            Touch.hold(testCase, key);
            tryVerify(function () { return deletes.count >= 3; }, 10000);
            Touch.cancel(testCase, key);
            verify(!key.holding);
            tryVerify(function () { return !Waits.timerOf(key, 50).running; }, 10000, "repeat stopped");
            var left = field().length;
            compare(left, 100 - deletes.count);
            wait(200);
            compare(field().length, left);
            compare(String(key.color), "#ffffff", "the key looks released");
        }

        function test_releaseRightAfterHoldTypesNothing() {
            show("", 0);
            var key = characterKey(3, 1);
            holdAndRelease(key);
            compare(field(), "");
            tapAgain(key);
            compare(field(), "A");
        }

        function test_secondTapWithin120msTypesOnce() {
            show("", 0);
            tap(characterKey(1, 1));
            tap(characterKey(1, 1));
            compare(field(), "1");
        }

        function test_keyDarkWhilePressed() {
            show("", 0);
            var key = characterKey(1, 1);
            mousePress(key, 5, 5);
            compare(String(key.color), "#444748");
            compare(String(key.text.color), "#ffffff");
            mouseRelease(key, 5, 5);
            compare(String(key.color), "#ffffff");
            compare(String(key.text.color), "#444748");
        }

        function test_spaceInsertsBlankAtCursor() {
            show("ab", 0);
            keyboard.input.cursorPosition = 1;
            tap(keyboard.space);
            compare(field(), "a b");
            compare(keyboard.input.cursorPosition, 2);
        }

        function test_abortCallsNothingAndNextShowKeepsGivenText() {
            show("given", 0);
            tap(characterKey(3, 1));
            tap(keyboard.abort);
            verify(!keyboard.visible);
            compare(received, []);
            show("given", 0);
            compare(field(), "given");
        }

        function test_enterWithEmptyFieldCallsWithEmptyString() {
            show("", 0);
            tap(keyboard.enter);
            compare(received, [""]);
            verify(!keyboard.visible);
            compare(field(), "");
        }

        function test_enterWithoutCallbackOnlyCloses() {
            keyboard.show(undefined, "x", 0);
            tap(keyboard.enter);
            verify(!keyboard.visible);
        }

        function test_emptyLabelTypesNothing() {
            show("ab", 0);
            keyboard.input.cursorPosition = 1;
            keyboard.switchToKeytable(2);
            tap(characterKey(2, 8));
            compare(field(), "ab");
            compare(keyboard.input.cursorPosition, 1);
        }

        function test_numericMode() {
            show("", 1);
            compare(keyboard.modal.width, 600);
            verify(!characterKey(1, 1).visible);
            verify(!keyboard.shift.visible);
            verify(!keyboard.symbols.visible);
            ["1", "9", "0"].forEach(function (digit) { tap(findChild(keyboard, "digit" + digit)); });
            compare(field(), "190");
            var eight = findChild(keyboard, "digit8");
            var zero = findChild(keyboard, "digit0");
            compare(zero.x, eight.x);
            compare(zero.width, 75);
            tap(keyboard.enter);
            compare(received, ["190"]);
        }

        function test_longText() {
            var text = "Ein sehr langer Sendername mit vielen Wörtern, ".repeat(10);
            show(text, 0);
            keyboard.input.cursorPosition = 3;
            tap(characterKey(3, 1));
            tap(keyboard.enter);
            compare(received, [text.slice(0, 3) + "A" + text.slice(3)]);
        }

        function test_veilTakesTouchesOutside() {
            var behind = createTemporaryObject(behindComponent, host);
            var reached = createTemporaryObject(spyComponent, host, {target: behind, signalName: "clicked"});
            show("", 0);
            var veil = findChild(keyboard, "veil");
            compare(veil.width, host.width);
            compare(veil.height, host.height);
            mouseClick(host, 5, 5);
            mouseClick(host, host.width - 5, host.height - 5);
            verify(keyboard.visible);
            compare(reached.count, 0, "the veil takes touches outside the keyboard");
            keyboard.hide();
            mouseClick(host, 5, 5);
            compare(reached.count, 1, "without the keyboard a touch reaches the page");
        }
    }
}
