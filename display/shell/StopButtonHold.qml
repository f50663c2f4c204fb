import QtQuick 2.15

// Holding the stop button: after a second the session is stopped, after
// three the properties menu is asked for. Releasing cancels what is left.
Item {
    id: hold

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

    Timer {
        id: longPressStopTanning
        interval: 1000
        onTriggered: {
            hold.stopRequested();
            configMenuHandler.mainPanelActive = configMenuHandler.PANEL_STOP;
        }
    }

    Timer {
        id: longPressService
        interval: 3000
        onTriggered: hold.serviceMenuRequested()
    }
}
