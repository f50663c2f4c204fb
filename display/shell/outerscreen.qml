import QtQuick 2.15

RootWindow {
    id: window

    width: 1280
    height: 800
    maximumWidth: 1280
    maximumHeight: 800
    title: "Outerscreen"
    keepaliveInterval: 1000
    outer: true
    mainPage: main
    serviceMenuPage: serviceMenu
    propertiesMenuPage: propertiesMenu
    warningModalPage: warningModal
    demoPage: demo
    serviceChoicePage: serviceChoice
    videoPlaylistPage: videoPlaylist
    liveDemo: true

    OuterscreenMain {
        id: main
        objectName: "main"
        state: "active"
    }
    OuterscreenDemo {
        id: demo
        objectName: "demo"
        state: "inactive"
    }
    ServiceMenu {
        id: serviceMenu
        state: "inactive"
    }
    AussenServiceChoice {
        id: serviceChoice
        objectName: "serviceChoice"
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
    VideoPlaylist {
        id: videoPlaylist
        objectName: "videoPlaylist"
        visible: false
        showable: window.videoPlaylistShowable
    }
}
