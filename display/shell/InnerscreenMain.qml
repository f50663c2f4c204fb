import QtQuick 2.15
import "MainPages.js" as MainPages

InnerscreenMainForm {
    id: page

    signal serviceMenuRequested()
    signal startRequested()
    signal stopRequested()


    function choose(sideBar, otherBar, button, panel, value) {
        MainPages.choose(sideBar, otherBar, button, panelSwitch, panel);
        configMenuHandler.mainPanelActive = value;
    }

    sideBarLeft.onClicked: {
        var panels = [["sunshine", configMenuHandler.PANEL_SUNSHINE], ["air", configMenuHandler.PANEL_AIR],
                      ["comfort", configMenuHandler.PANEL_COMFORT]];
        choose(sideBarLeft, sideBarRight, button, panels[button][0], panels[button][1]);
    }

    sideBarRight.onClicked: {
        if (button === 0) {
            choose(sideBarRight, sideBarLeft, 0, "music", configMenuHandler.PANEL_MUSIC);
            return;
        }
        sideBarRight["button" + (button + 1)].isActive = false;
        if (button === 1)
            startRequested();
    }

    StopButtonHold {
        id: stopHold
        sideBar: sideBarRight
        button: 2
        onStopRequested: page.stopRequested()
        onServiceMenuRequested: page.serviceMenuRequested()
    }

    Connections {
        target: plainActivityFilter
        function onInactiveGeneralTab() {
            MainPages.clearSelection(sideBarLeft);
            sideBarRight.state = "inactive1";
            MainPages.showPanel(panelSwitch, "general", false);
            configMenuHandler.mainPanelActive = configMenuHandler.PANEL_NONE;
        }
    }
}
