import QtQuick 2.15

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
    warningModalPage: warningModal

    T73InnerscreenMain {
        id: main
        objectName: "main"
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
    OuterscreenTestCard {
        id: testCard
        objectName: "testCard"
    }
    WarningModal {
        id: warningModal
        objectName: "warningModal"
    }

    // Start-up: the general panel, no button marked.
    Component.onCompleted: {
        main.panelSwitch.general.visible = true;
        main.sideBarLeft.state = "inactive1";
    }
}
