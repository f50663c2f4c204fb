import QtQuick 2.15
import "MainPages.js" as MainPages

T73InnerscreenMainForm {
    id: page

    signal serviceMenuRequested()
    signal startRequested()
    signal stopRequested()


    // The left buttons' panels and the values reported for them, top to bottom.
    function leftPanels() {
        var panels = [["sunshine", configMenuHandler.PANEL_SUNSHINE]];
        if (multi) {
            panels.push(tanningHandler.sensorAvailable ? ["select", configMenuHandler.PANEL_SELECT]
                                                       : ["ravelle", configMenuHandler.PANEL_PLUS]);
        }
        panels.push(["air", configMenuHandler.PANEL_AIR], ["comfort", configMenuHandler.PANEL_COMFORT]);
        return panels;
    }

    function choose(sideBar, otherBar, button, panel) {
        MainPages.choose(sideBar, otherBar, button, panelSwitch, panel[0]);
        configMenuHandler.mainPanelActive = panel[1];
    }

    sideBarLeft.onClicked: {
        if (button === 0 && MainPages.sunLocked(tanningHandler))
            return;
        choose(sideBarLeft, sideBarRight, button, leftPanels()[button]);
    }

    sideBarRight.onClicked: {
        if (button === 0) {
            choose(sideBarRight, sideBarLeft, 0, ["music", configMenuHandler.PANEL_MUSIC]);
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
