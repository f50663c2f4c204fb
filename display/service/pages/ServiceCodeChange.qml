import QtQuick 2.15

// The first entry goes to centrald for validation and shows only as its
// answer; a matching repeat changes the code of the level. The codes are
// never printed.
ServiceCodeChangeForm {
    id: page

    signal keyboardRequested(var callback, string text, int mode)
    signal closeRequested()

    function code1Callback(text) {
        serviceHandler.serviceCodeValidation = text;
    }

    function code2Callback(text) {
        input2.text = text;
        if (text !== input1.text)
            return;
        if (level !== 1 && level !== 2) {
            console.log("unknown service code level " + level);
            return;
        }
        input1.text = "";
        input2.text = "";
        if (level === 1)
            serviceHandler.changeServiceCodeLevel1(text);
        else
            serviceHandler.changeServiceCodeLevel2(text);
        closeRequested();
    }

    mouseArea1.onClicked: keyboardRequested(code1Callback, "", 1)
    mouseArea2.onClicked: keyboardRequested(code2Callback, "", 1)

    Connections {
        target: serviceHandler
        function onServiceCodeValidationChanged(serviceCode) {
            page.input1.text = serviceCode;
            page.input2.text = "";
        }
    }
}
