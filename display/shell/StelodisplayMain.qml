import QtQuick 2.15
import "MainPages.js" as MainPages

StelodisplayMainForm {
    id: page

    signal serviceMenuRequested()
    signal startRequested()
    signal stopRequested()

    readonly property int startButton: 3

    sideBarRight.onClicked: {
        if (button < startButton) {
            var panels = [["sunshine", configMenuHandler.PANEL_SUNSHINE], ["music", configMenuHandler.PANEL_MUSIC],
                          ["airaroma", configMenuHandler.PANEL_COMFORT]];
            MainPages.choose(sideBarRight, null, button, panelSwitch, panels[button][0]);
            configMenuHandler.mainPanelActive = panels[button][1];
            return;
        }
        sideBarRight["button" + (button + 1)].isActive = false;
        if (button === startButton)
            startRequested();
    }

    StopButtonHold {
        id: stopHold
        sideBar: sideBarRight
        button: 4
        onStopRequested: page.stopRequested()
        onServiceMenuRequested: page.serviceMenuRequested()
    }

    Connections {
        target: plainActivityFilter
        function onInactiveGeneralTab() {
            MainPages.clearSelection(sideBarRight);
            MainPages.showPanel(panelSwitch, "general", false);
            configMenuHandler.mainPanelActive = configMenuHandler.PANEL_NONE;
        }
    }

    // Besides the binding: every report of the session state sets it.
    Connections {
        target: tanningHandler
        function onTanningChanged(tanning) {
            page.highContrast = tanning;
        }
    }
}
