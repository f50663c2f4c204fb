import QtQuick 2.15

RootWindow {
    id: window

    width: 1024
    height: 600
    maximumWidth: 1024
    maximumHeight: 600
    title: "Innerscreen"
    keepaliveInterval: 1500
    portrait: true
    sessionReturnsToMain: false
    serviceMenuResets: false
    mainPage: main
    serviceMenuPage: serviceMenu
    propertiesMenuPage: propertiesMenu
    warningModalPage: warningModal

    // The main page lies above the menus.
    SteloServiceMenu {
        id: serviceMenu
        state: "inactive"
    }
    SteloPropertiesMenu {
        id: propertiesMenu
        state: "inactive"
    }
    StelodisplayMain {
        id: main
        objectName: "main"
        state: "active"
    }
    InnerscreenTestCard {
        id: testCard
        objectName: "testCard"
    }
    WarningModal {
        id: warningModal
        objectName: "warningModal"
    }

    // Start-up: the general panel.
    Component.onCompleted: main.panelSwitch.general.visible = true
}
