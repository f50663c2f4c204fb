import QtQuick 2.15

// What both properties menus do: the code from the pad asks for the service
// menu, "Exit >" closes asking to save, the save icon commits. The layout is
// the configuration's form, given as `form`.
SlidingPage {
    id: page

    objectName: "propertiesMenuItem"

    signal serviceMenuEnterRequest(string code)
    signal saveRequested()
    signal closeRequested(bool ask_save)

    property Item form
    readonly property Item numpad: form.numpad
    readonly property Item mouseAreaExit: form.mouseAreaExit
    readonly property Item mouseAreaSave: form.mouseAreaSave
    readonly property Item bluetoothIcon: form.bluetoothIcon
    readonly property Item propertiesControls: form.propertiesControls

    Binding {
        target: page.bluetoothIcon
        property: "visible"
        value: bluetoothHandler.peerPath !== ""
    }

    Connections {
        target: page.numpad
        function onCodeEntered(code) { page.serviceMenuEnterRequest(code); }
    }

    Connections {
        target: page.mouseAreaExit
        function onClicked() { page.closeRequested(true); }
    }

    Connections {
        target: page.mouseAreaSave
        function onClicked() { page.saveRequested(); }
    }
}
