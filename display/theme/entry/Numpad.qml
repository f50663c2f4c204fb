import QtQuick 2.15

// Collects digits; the check key hands the code on and empties the pad.
NumpadForm {
    id: numpad

    signal codeEntered(string code)

    function keyPressed(number) {
        if (number >= 0) {
            enteredCode += number;
        } else if (number === -2) {
            enteredCode = enteredCode.slice(0, -1);
        } else {
            codeEntered(enteredCode);
            enteredCode = "";
        }
    }

    Component.onCompleted: {
        [numpadButton0, numpadButton1, numpadButton2, numpadButton3, numpadButton4, numpadButton5,
         numpadButton6, numpadButton7, numpadButton8, numpadButton9, numpadButtonOk,
         numpadButtonBackspace].forEach(function (key) { key.buttonClicked.connect(keyPressed); });
    }
}
