import QtQuick 2.15

// Holds the pass phrase typed for one network until "Verbinden" hands it on
// or "Abbrechen" drops it; nothing of it stays here after either.
WlanStatusForm {
    id: dialog

    signal connect(string essid, int signal, string password)
    signal keyboardRequested(var callback, string text, int mode)

    passwordField.onClicked: keyboardRequested(function (entry) { dialog.passphrase = entry; }, "", 0)

    connectButton.onClicked: {
        var password = passphrase;
        passphrase = "";
        visible = false;
        connect(networkName, signal_strength, password);
    }

    cancelButton.onClicked: {
        passphrase = "";
        visible = false;
        wlanMenu.visible = true;
    }

    Connections {
        target: wlanMenu
        function onWlanStatusRequested(name, signal, security) {
            wlanMenu.visible = false;
            dialog.visible = true;
            dialog.passphrase = "";
            dialog.signal_strength = signal;
            dialog.security = security;
            dialog.networkName = name;
        }
    }
}
