import QtQuick 2.15

// Both answers also switch ethernet, as the consent covers every network
// connection; the link in the statement opens nothing.
PrivacyConsentForm {
    property var callback

    acceptButton.onClicked: {
        wlanMenuEventHandler.ethEnabled = true;
        callback(true);
    }
    declineButton.onClicked: {
        wlanMenuEventHandler.ethEnabled = false;
        callback(false);
    }
}
