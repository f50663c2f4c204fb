import QtQuick 2.15

// The combo boxes show what centrald reports and write a choice; the fields
// open the numeric keyboard. An empty entry is no address (0 is one) and
// writes nothing.
DaliManualMenuForm {
    id: panel

    signal keyboardRequested(var callback, string text, int mode)
    signal assignmentMenuRequested(int tubeNumber)

    function shownTube() {
        return daliHandler.daliManualShowChannel > 0 ? daliHandler.daliManualShowChannel - 1 : 0;
    }

    function shownChannel() {
        return daliHandler.daliManualChannel - 1;
    }

    function askNumber(property) {
        var value = daliHandler[property];
        keyboardRequested(function (entry) {
            var number = parseInt(entry, 10);
            if (!isNaN(number))
                daliHandler[property] = number;
        }, value === 0 ? "" : String(value), 1);
    }

    tubeCombo.shownIndex: shownTube()
    tubeCombo.onActivated: daliHandler.daliManualShowChannel = index + 1
    channelCombo.shownIndex: shownChannel()
    channelCombo.onActivated: daliHandler.daliManualChannel = index + 1
    addressField.onClicked: askNumber("daliManualAddress")
    dataField.onClicked: askNumber("daliManualData")
    sendButton.onClicked: daliHandler.sendToDali()
    resetButton.onClicked: {
        daliHandler.daliManualAddress = 0;
        daliHandler.daliManualData = 0;
        daliHandler.daliManualChannel = 0;
    }
    initButton.onClicked: {
        daliHandler.initDaliTube();
        assignmentMenuRequested(tubeCombo.currentIndex + 1);
    }
}
