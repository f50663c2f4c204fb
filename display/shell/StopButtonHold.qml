import QtQuick 2.15

// Holding the stop button: after a second the session is stopped, after
// three the properties menu is asked for. Releasing, or losing the touch,
// cancels what is left.
Item {
    id: hold
    objectName: "stopHold"

    // The bar that carries the stop button, and its index there.
    property Item sideBar
    property int button: -1

    signal stopRequested()
    signal serviceMenuRequested()

    property alias longPressStopTanning: longPressStopTanning
    property alias longPressService: longPressService

    function press() {
        longPressStopTanning.start();
        longPressService.start();
    }

    function release() {
        longPressStopTanning.stop();
        longPressService.stop();
    }

    Connections {
        target: hold.sideBar
        function onPressed(button) {
            if (button === hold.button)
                hold.press();
        }
        function onReleased(button) {
            if (button === hold.button)
                hold.release();
        }
    }

    Timer {
        id: longPressStopTanning
        interval: 1000
        // Every stop request is reported, also one the tanning handler
        // refuses by raising an error here.
        onTriggered: {
            try {
                hold.stopRequested();
            } finally {
                configMenuHandler.mainPanelActive = configMenuHandler.PANEL_STOP;
            }
        }
    }

    Timer {
        id: longPressService
        interval: 3000
        onTriggered: hold.serviceMenuRequested()
    }
}
