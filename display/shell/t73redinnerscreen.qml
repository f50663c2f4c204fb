import QtQuick 2.15
import "MainPages.js" as MainPages

RootWindow {
    id: window

    width: 1280
    height: 800
    maximumWidth: 1280
    maximumHeight: 800
    title: "t73-innerscreen"
    keepaliveInterval: 1000
    mainPage: main
    serviceMenuPage: serviceMenu
    propertiesMenuPage: propertiesMenu

    T73RedInnerscreenMain {
        id: main
        state: "active"
    }
    ServiceMenu {
        id: serviceMenu
        state: "inactive"
    }
    PropertiesMenu {
        id: propertiesMenu
        state: "inactive"
    }

    // Start-up: the light panel, its button marked.
    Component.onCompleted: {
        MainPages.showPanel(main.panelSwitch, "light", false);
        main.sideBarLeft.state = "selected1";
    }
}
