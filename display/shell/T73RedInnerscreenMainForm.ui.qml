import QtQuick 2.15

// T73 red-light inner main page: light, air and music on the left, start and
// stop on the right, the panels between them.
SlidingPage {
    id: form

    property bool highContrast: tanningHandler.tanning

    property alias sideBarLeft: sideBarLeft
    property alias sideBarRight: sideBarRight
    property alias panelSwitch: panelSwitch

    InnerPageBackground {
        anchors.fill: parent
        highContrast: form.highContrast
    }

    SideBar {
        id: sideBarLeft
        objectName: "sideBarLeft"
        isLeft: true
        width: 200
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        button1 { isVisible: true; height: 265; captionText: qsTr("Light") }
        button1.imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/licht_innen_hor.svg" }
        button2 { isVisible: true; height: 264; captionText: qsTr("Air") }
        button2.imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/luft_innen_hor.svg" }
        button3 { isVisible: true; height: 265; captionText: qsTr("Music") }
        button3.imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/musik_innen_hor.svg" }
    }

    T73RedInnenPanelSwitch {
        id: panelSwitch
        objectName: "panelSwitch"
        anchors.left: sideBarLeft.right
        anchors.right: sideBarRight.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }

    SideBar {
        id: sideBarRight
        objectName: "sideBarRight"
        isRight: true
        width: 200
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        button1 { isVisible: true; height: 398 }
        button1.imageComponent: StartImage {}
        button2 { isVisible: true; height: 399 }
        button2.imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/stop_innen_hor.svg" }
    }
}
