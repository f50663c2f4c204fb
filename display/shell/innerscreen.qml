import QtQuick 2.15

RootWindow {
    id: window

    width: 1024
    height: 600
    maximumWidth: 1024
    maximumHeight: 600
    title: "Innerscreen"
    keepaliveInterval: 1500
    sessionReturnsToMain: false
    mainPage: main
    serviceMenuPage: serviceMenu
    propertiesMenuPage: propertiesMenu
    warningModalPage: warningModal

    InnerscreenMain {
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
    InnerscreenTestCard {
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
