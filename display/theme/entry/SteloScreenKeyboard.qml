import QtQuick 2.15
import "KeyboardLayouts.js" as KeyboardLayouts

// Edits at the end of the text only and returns to lower case after every
// key; hands the whole text to the stored callback on enter only.
SteloScreenKeyboardComponent {
    id: keyboard

    property var callback
    // Per layer: shown column, labels of symbols and shift.
    readonly property var keytables: [
        {keytable: 0, symbols: "@%=?", shift: "↑"},
        {keytable: 1, symbols: "@%=?", shift: "↓"},
        {keytable: 2, symbols: "ABC…", shift: "↑"}
    ]

    visible: false
    layout: KeyboardLayouts.stelo

    function show(cb, t, m) {
        input.text = t;
        callback = cb;
        switchToKeytable(1);
        visible = true;
        mode = m === 1 ? 1 : 0;
    }

    function hide() {
        input.text = "";
        switchToKeytable(1);
        visible = false;
    }

    function switchToKeytable(l) {
        var row = keytables[[1, 2].indexOf(l) >= 0 ? l : 0];
        keytable = row.keytable;
        symbolsLabel = row.symbols;
        shiftLabel = row.shift;
    }

    function handleKeyPress(key) {
        if (key === "backspace")
            input.text = input.text.slice(0, -1);
        else
            input.text += key === "space" ? " " : key;
        switchToKeytable(input.text.length === 0 ? 1 : 0);
    }

    characterKeys.onItemAdded: item.pressed.connect(handleKeyPress)
    numericKeys.onItemAdded: item.pressed.connect(handleKeyPress)
    backspace.onPressed: handleKeyPress("backspace")
    space.onPressed: handleKeyPress("space")
    symbols.onPressed: switchToKeytable(keytable === 2 ? 0 : 2)
    shift.onPressed: switchToKeytable(keytable === 1 ? 0 : 1)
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
        }
    }
    abort.onPressed: hide()
}
