import QtQuick 2.15
import "KeyboardLayouts.js" as KeyboardLayouts

// Edits at the cursor; hands the whole text to the stored callback on enter
// only. Upper case lasts one character unless locked by holding shift.
ScreenKeyboardComponent {
    id: keyboard

    property var callback
    readonly property var layout_de: KeyboardLayouts.german
    readonly property var layout_us: KeyboardLayouts.us
    // Per layer: shown column, labels of symbols, shift and http.
    readonly property var keytables: [
        {keytable: 0, symbols: "@%=?", shift: "⇧", http: "http://"},
        {keytable: 1, symbols: "@%=?", shift: "⇧", http: "https://"},
        {keytable: 2, symbols: "ABC…", shift: "⇧", http: "http://"},
        {keytable: 1, symbols: "@%=?", shift: "⇪", http: "https://"}
    ]

    visible: false
    layout: languageHandler.language === 1 ? layout_de : layout_us

    function show(cb, t, m, webradio) {
        input.text = t;
        callback = cb;
        upperCase();
        visible = true;
        mode = m === 1 ? 1 : 0;
        httpVisible = webradio === true;
        input.forceActiveFocus();
    }

    function hide() {
        input.text = "";
        upperCase();
        visible = false;
    }

    // Upper case for a new text, showing the lock while it holds.
    function upperCase() {
        switchToKeytable(caps ? 3 : 1);
    }

    function switchToKeytable(l) {
        var row = keytables[[1, 2, 3].indexOf(l) >= 0 ? l : 0];
        keytable = row.keytable;
        symbolsLabel = row.symbols;
        shiftLabel = row.shift;
        httpLabel = row.http;
    }

    function handleKeyPress(key) {
        var pos = input.cursorPosition;
        if (key === "backspace") {
            if (pos > 0) {
                input.remove(pos - 1, pos);
                input.cursorPosition = pos - 1;
            }
        } else {
            var inserted = key === "space" ? " " : key === "http" ? httpLabel : key;
            input.insert(pos, inserted);
            input.cursorPosition = pos + inserted.length;
        }
        if (input.text.length === 0)
            upperCase();
        else if (keytable === 1 && !caps)
            switchToKeytable(0);
    }

    characterKeys.onItemAdded: item.pressed.connect(handleKeyPress)
    numericKeys.onItemAdded: item.pressed.connect(handleKeyPress)
    backspace.onPressed: handleKeyPress("backspace")
    space.onPressed: handleKeyPress("space")
    http.onPressed: handleKeyPress("http")
    symbols.onPressed: switchToKeytable(keytable === 2 ? 0 : 2)
    shift.onPressed: {
        caps = false;
        switchToKeytable(keytable === 1 ? 0 : 1);
    }
    shift.onHold: {
        caps = true;
        switchToKeytable(3);
    }
    enter.onPressed: {
        var text = input.text;
        input.text = "";
        switchToKeytable(1);
        // A failing callback still closes the keyboard; its error goes on.
        try {
            if (typeof callback === "function")
                callback(text);
        } finally {
            visible = false;
            caps = false;
        }
    }
    abort.onPressed: {
        caps = false;
        hide();
    }
}
