import QtQuick 2.15
import "MainPages.js" as MainPages

OuterscreenMainForm {
    id: page

    signal serviceMenuRequested()
    signal startRequested()
    signal stopRequested()

    function show(sideBar, otherBar, button, panel) {
        MainPages.select(sideBar, button);
        MainPages.clearSelection(otherBar);
        MainPages.showPanel(panelSwitch, panel, true);
    }

    sideBarLeft.onClicked: {
        show(sideBarLeft, sideBarRight, button, ["sunshine", "music", "voice"][button]);
        centerVideo.changeSourceLeft(button);
    }

    sideBarRight.onClicked: {
        show(sideBarRight, sideBarLeft, button, ["aircon", "air", "aroma", "aqua"][button]);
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
        MainPages.showPanel(panelSwitch, tubes ? "sunshine" : "music", true);
        sideBarLeft.state = tubes ? "selected1" : "selected2";
    }
}
