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

    // A valid successful skin measurement keeps the user away from the UV panel.
    function sunLocked() {
        return tanningHandler.sensorMeasureRemaining !== 0 && tanningHandler.sensorStatus === tanningHandler.STATUS_SUCCESS;
    }

    function lightProgrammePanel() {
        return tanningHandler.sensorAvailable ? "select" : "ravelle";
    }

    function show(sideBar, otherBar, button, panel) {
        MainPages.select(sideBar, button);
        MainPages.clearSelection(otherBar);
        MainPages.showPanel(panelSwitch, panel, true);
    }

    function clickLeft(button) {
        if (button === 0 && sunLocked())
            return;
        if (button === 0 || (button === 1 && multi)) {
            show(sideBarLeft, sideBarRight, button, button === 0 ? "sunshine" : lightProgrammePanel());
            centerVideo.visible = false;
            return;
        }
        show(sideBarLeft, sideBarRight, button, "air");
        centerVideo.visible = true;
        centerVideo.changeSourceLeft(button);
    }

    sideBarLeft.onClicked: clickLeft(button)

    sideBarRight.onClicked: {
        show(sideBarRight, sideBarLeft, button, ["music", "voice", "aqua"][button]);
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

    Component.onCompleted: {
        if (!multi || defaultPanel === preselectionHandler.DEFAULT_PANEL_SUNSHINE)
            MainPages.showPanel(panelSwitch, "sunshine", false);
        else if (selectFirst)
            MainPages.showPanel(panelSwitch, lightProgrammePanel(), false);
        sideBarLeft.state = selectFirst ? "selected2" : "selected1";
    }
}
