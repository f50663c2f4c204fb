import QtQuick 2.15

RootWindow {
    id: window

    width: 1280
    height: 800
    maximumWidth: 1280
    maximumHeight: 800
    title: "t73-outerscreen"
    keepaliveInterval: 1000
    outer: true
    mainPage: main
    serviceMenuPage: serviceMenu
    propertiesMenuPage: propertiesMenu

    T73RedOuterscreenMain {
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
}
