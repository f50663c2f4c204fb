import QtQuick 2.15
import "MainPages.js" as MainPages

T73OuterscreenMainForm {
    id: page

    signal serviceMenuRequested()
    signal startRequested()
    signal stopRequested()

    readonly property int defaultPanel: preselectionHandler.outdisplayDefaultPanel
    readonly property bool selectFirst: multi && (defaultPanel === preselectionHandler.DEFAULT_PANEL_UNSPEC
                                                  || defaultPanel === preselectionHandler.DEFAULT_PANEL_SELECT_LIGHT)

    function lightProgrammePanel() {
        return tanningHandler.sensorAvailable ? "select" : "ravelle";
    }

    function clickLeft(button) {
        if (button === 0 && MainPages.sunLocked(tanningHandler))
            return;
        if (button === 0 || (button === 1 && multi)) {
            var panel = button === 0 ? "sunshine" : lightProgrammePanel();
            MainPages.choose(sideBarLeft, sideBarRight, button, panelSwitch, panel, true, false);
            centerVideo.visible = false;
            return;
        }
        MainPages.choose(sideBarLeft, sideBarRight, button, panelSwitch, "air", true, true);
        centerVideo.visible = true;
        centerVideo.changeSourceLeft(button);
    }

    sideBarLeft.onClicked: clickLeft(button)

    sideBarRight.onClicked: {
        var panels = ["music", "voice", "aqua"];
        MainPages.choose(sideBarRight, sideBarLeft, button, panelSwitch, panels[button], true, true);
        centerVideo.visible = true;
        centerVideo.changeSourceRight(button);
    }

    Connections {
        target: preselectionHandler
        function onOutdisplayDefaultPanelChanged(panel) {
            if (!page.multi)
                return;
            page.clickLeft(panel === preselectionHandler.DEFAULT_PANEL_SUNSHINE ? 0 : 1);
        }
    }

    logo.onServiceMenuRequested: serviceMenuRequested()

    // The UV and light panels cover the tile, which would show through them.
    Component.onCompleted: {
        var uvFirst = !multi || defaultPanel === preselectionHandler.DEFAULT_PANEL_SUNSHINE;
        if (uvFirst)
            MainPages.showPanel(panelSwitch, "sunshine");
        else if (selectFirst)
            MainPages.showPanel(panelSwitch, lightProgrammePanel());
        centerVideo.visible = !(uvFirst || selectFirst);
        sideBarLeft.state = selectFirst ? "selected2" : "selected1";
    }
}
