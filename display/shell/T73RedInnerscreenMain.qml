import QtQuick 2.15
import "MainPages.js" as MainPages

T73RedInnerscreenMainForm {
    id: page

    signal serviceMenuRequested()
    signal startRequested()
    signal stopRequested()


    sideBarLeft.onClicked: {
        var panels = [["light", configMenuHandler.PANEL_LIGHT], ["air", configMenuHandler.PANEL_AIR],
                      ["music", configMenuHandler.PANEL_MUSIC]];
        MainPages.choose(sideBarLeft, sideBarRight, button, panelSwitch, panels[button][0]);
        configMenuHandler.mainPanelActive = panels[button][1];
    }

    sideBarRight.onClicked: {
        sideBarRight["button" + (button + 1)].isActive = false;
        if (button === 0)
            startRequested();
    }

    StopButtonHold {
        id: stopHold
        sideBar: sideBarRight
        button: 1
        onStopRequested: page.stopRequested()
        onServiceMenuRequested: page.serviceMenuRequested()
    }

    // The light panel is this display's home.
    Connections {
        target: plainActivityFilter
        function onInactiveGeneralTab() {
            MainPages.showPanel(panelSwitch, "light", false);
            sideBarLeft.state = "selected1";
            configMenuHandler.mainPanelActive = configMenuHandler.PANEL_LIGHT;
        }
    }
}
