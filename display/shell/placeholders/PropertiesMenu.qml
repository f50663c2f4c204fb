import QtQuick 2.15

// Stands in the properties menu's place until the menu exists: an empty page
// with the signals the root and the configuration-menu handler connect.
SlidingPage {
    objectName: "propertiesMenuItem"

    signal closeRequested(bool ask_save)
    signal saveRequested()
    signal serviceMenuEnterRequest(string code)
}
