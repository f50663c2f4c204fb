import QtQuick 2.15
import "MainPages.js" as MainPages

OuterscreenMainForm {
    id: page

    signal serviceMenuRequested()
    signal startRequested()
    signal stopRequested()

    sideBarLeft.onClicked: {
        var panels = ["sunshine", "music", "voice"];
        MainPages.choose(sideBarLeft, sideBarRight, button, panelSwitch, panels[button], true, true);
        centerVideo.changeSourceLeft(button);
    }

    sideBarRight.onClicked: {
        var panels = ["aircon", "air", "aroma", "aqua"];
        MainPages.choose(sideBarRight, sideBarLeft, button, panelSwitch, panels[button], true, true);
        centerVideo.changeSourceRight(button);
    }

    Connections {
        target: sunshineHandler
        function onDaliTubesAvailableChanged(avail) {
            page.centerVideo.changeSourceLeft(avail ? 0 : 1);
        }
    }

    logo.onServiceMenuRequested: serviceMenuRequested()

    Component.onCompleted: {
        var tubes = sunshineHandler.daliTubesAvailable;
        MainPages.showPanel(panelSwitch, tubes ? "sunshine" : "music", true, true);
        sideBarLeft.state = tubes ? "selected1" : "selected2";
    }
}
