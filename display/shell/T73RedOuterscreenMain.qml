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

    sideBarLeft.onClicked: {
        if (button === 0) {
            MainPages.choose(sideBarLeft, sideBarRight, 0, panelSwitch, lightPanel(), true, false);
            centerVideo.visible = false;
            return;
        }
        MainPages.choose(sideBarLeft, sideBarRight, 1, panelSwitch, "air", true, true);
        centerVideo.visible = true;
        centerVideo.changeSourceLeft(1);
    }

    sideBarRight.onClicked: {
        MainPages.choose(sideBarRight, sideBarLeft, button, panelSwitch, ["music", "voice"][button], true, true);
        centerVideo.visible = true;
        centerVideo.changeSourceRight(button);
    }

    logo.onServiceMenuRequested: serviceMenuRequested()

    // centrald may report the cabin's front end only after the start: a
    // shown light panel changes to the wheel of the front end it reports.
    Connections {
        target: sunshineHandler
        function onRedEUFrontendChanged() {
            if (panelSwitch.light.visible || panelSwitch.lightEu.visible)
                MainPages.showPanel(panelSwitch, page.lightPanel(), true, false);
        }
    }

    Component.onCompleted: {
        MainPages.showPanel(panelSwitch, lightPanel(), false);
        // The tile stays hidden under the light panel, as after a click.
        centerVideo.visible = false;
        sideBarLeft.state = "selected1";
    }
}
