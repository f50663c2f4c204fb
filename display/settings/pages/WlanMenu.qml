import QtQuick 2.15
import "SignalIcon.js" as SignalIcon

// Keeps one entry per network of the last scan. A join goes through the
// join dialog and the privacy consent; the pass phrase travels only in the
// consent's callback, which the frame lets go once it is answered.
WlanMenuForm {
    id: panel

    property var wlanObjects: []
    property var wlanComponents: []

    signal keyboardRequested(var callback, string text, int mode)
    signal wlanStatusRequested(string name, int signal, int security)
    signal privacyConsentRequested(var callback)

    function addEntry(i) {
        var component = Qt.createComponent("WlanFound.qml");
        var signals = wlanMenuEventHandler.wlanSignals;
        var security = wlanMenuEventHandler.wlanSecurity;
        var name = wlanMenuEventHandler.wlanNames[i];
        listBox.height += 60;
        var entry = component.createObject(entryColumn, {name: name, signal: signals[i], security: security[i],
                                                         number: i, first: i === 0});
        entry.touched.connect(function () { panel.wlanStatusRequested(entry.name, entry.signal, entry.security); });
        wlanObjects.push(entry);
        wlanComponents.push(component);
        if (name === wlanMenuEventHandler.wlanEssid)
            joinedIcon = SignalIcon.of(signals[i]);
    }

    function rebuildList() {
        wlanObjects.forEach(function (entry) {
            entry.destroy();
            listBox.height -= 60;
        });
        wlanObjects = [];
        wlanComponents = [];
        var count = wlanMenuEventHandler.wlanNames.length;
        for (var i = 0; i < count; i++)
            addEntry(i);
        curWlanCount = count;
    }

    function writeName(entry) {
        if (entry !== bluetoothHandler.advertisementName)
            bluetoothHandler.advertisementName = entry;
    }

    function writeEthernet(answer) {
        wlanMenuEventHandler.ethEnabled = answer;
    }

    Component.onCompleted: rebuildList()

    txMinusButton.onClicked: {
        if (bluetoothHandler.txPower > 1)
            bluetoothHandler.txPower = bluetoothHandler.txPower - 1;
    }
    txPlusButton.onClicked: {
        if (bluetoothHandler.txPower < 5)
            bluetoothHandler.txPower = bluetoothHandler.txPower + 1;
    }
    nameField.onClicked: keyboardRequested(writeName, bluetoothHandler.advertisementName, 0)

    ethernetButton.onClicked: {
        if (wlanMenuEventHandler.ethEnabled)
            wlanMenuEventHandler.ethEnabled = false;
        else
            privacyConsentRequested(writeEthernet);
    }

    wifiDisconnectButton.onClicked: {
        console.log("disconnecting....");
        wlanMenuEventHandler.wlanEssid = "";
        wlanMenuEventHandler.wlanPassword = "";
        joinedIcon = "";
    }

    refreshButton.onClicked: wlanMenuEventHandler.refreshNetworks()

    Connections {
        target: wlanMenuEventHandler
        function onWlanNamesChanged() { panel.rebuildList(); }
        function onWlanSignalsChanged() {
            var signals = wlanMenuEventHandler.wlanSignals;
            for (var i = 0; i < panel.wlanObjects.length && i < signals.length; i++) {
                if (panel.wlanObjects[i].signal !== signals[i])
                    panel.wlanObjects[i].signalIcon = SignalIcon.of(signals[i]);
            }
        }
    }

    Connections {
        target: wlanStatus
        function onConnect(essid, signal, password) {
            panel.privacyConsentRequested(function (answer) {
                if (answer) {
                    wlanMenuEventHandler.wlanEssid = essid;
                    wlanMenuEventHandler.wlanPassword = password;
                    panel.joinedIcon = SignalIcon.of(signal);
                } else {
                    wlanMenuEventHandler.wlanEssid = "";
                    wlanMenuEventHandler.wlanPassword = "";
                }
            });
        }
    }

    Connections {
        target: serviceMenu
        function onResetMenuSelection(id) { panel.nameField.input.focus = false; }
    }
}
