import QtQuick 2.15
import "MainPages.js" as MainPages

T73RedOuterscreenMainForm {
    id: page

    signal serviceMenuRequested()
    signal startRequested()
    signal stopRequested()

    function lightPanel() {
        return sunshineHandler.redEUFrontend ? "lightEu" : "light";
    }

    function show(sideBar, otherBar, button, panel) {
        MainPages.select(sideBar, button);
        MainPages.clearSelection(otherBar);
        MainPages.showPanel(panelSwitch, panel, true);
    }

    sideBarLeft.onClicked: {
        if (button === 0) {
            show(sideBarLeft, sideBarRight, 0, lightPanel());
            centerVideo.visible = false;
            return;
        }
        show(sideBarLeft, sideBarRight, 1, "air");
        centerVideo.visible = true;
        centerVideo.changeSourceLeft(1);
    }

    sideBarRight.onClicked: {
        show(sideBarRight, sideBarLeft, button, ["music", "voice"][button]);
        centerVideo.visible = true;
        centerVideo.changeSourceRight(button);
    }

    logo.onServiceMenuRequested: serviceMenuRequested()

    Component.onCompleted: {
        MainPages.showPanel(panelSwitch, lightPanel(), false);
        sideBarLeft.state = "selected1";
    }
}
