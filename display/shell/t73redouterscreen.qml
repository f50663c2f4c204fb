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
    warningModalPage: warningModal
    demoPage: demo
    serviceChoicePage: serviceChoice
    videoPlaylistPage: videoPlaylist
    videoOnT73: true

    T73RedOuterscreenMain {
        id: main
        objectName: "main"
        state: "active"
    }
    T73RedOuterscreenDemo {
        id: demo
        objectName: "demo"
        state: "inactive"
    }
    ServiceMenu {
        id: serviceMenu
        state: "inactive"
    }
    T73AussenServiceChoice {
        id: serviceChoice
        objectName: "serviceChoice"
        state: "inactive"
    }
    PropertiesMenu {
        id: propertiesMenu
        state: "inactive"
    }
    WarningModal {
        id: warningModal
        objectName: "warningModal"
    }
    VideoPlaylist {
        id: videoPlaylist
        objectName: "videoPlaylist"
        visible: false
        showable: window.videoPlaylistShowable
    }
}
