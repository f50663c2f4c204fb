import QtQuick 2.15

// Stands in the service menu's place until the service menu exists: it keeps
// the display's service-menu flag, which is all the root asks of it now.
SlidingPage {
    objectName: "serviceMenuItem"

    signal closeRequested(bool ask_save)
    signal saveRequested()

    function active(on) {
        configMenuHandler.active = on;
    }

    function resetMenu() {
    }
}
