import QtQuick 2.15

// T73 red-light outer main page: light and air on the left, music and voice on
// the right, the chosen panel with the feature clip, the logo below.
SlidingPage {
    id: form

    property alias sideBarLeft: sideBarLeft
    property alias sideBarRight: sideBarRight
    property alias panelSwitch: panelSwitch
    property alias centerVideo: centerVideo
    property alias logo: logo
    property alias logoMouseArea: logo.logoMouseArea

    InnerPageBackground {
        anchors.fill: parent
    }

    SideBar {
        id: sideBarLeft
        objectName: "sideBarLeft"
        isLeft: true
        switchContrast: false
        width: 200
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        button1 { isVisible: true; height: 398; captionText: qsTr("Light") }
        button1.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: "qrc:/icons/innen_hor/licht_innen_hor.svg"
        }
        button2 { isVisible: true; height: 399; captionText: qsTr("Air") }
        button2.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: "qrc:/icons/innen_hor/luft_innen_hor.svg"
        }
    }

    CenterVideo {
        id: centerVideo
        objectName: "centerVideo"
        anchors.horizontalCenter: panelSwitch.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 10
    }

    T73RedAussenPanelSwitch {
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
        switchContrast: false
        width: 200
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        button1 { isVisible: true; height: 398; captionText: qsTr("Musik") }
        button1.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: "qrc:/icons/innen_hor/musik_innen_hor.svg"
        }
        button2 { isVisible: true; height: 399; captionText: qsTr("Voice") }
        button2.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: "qrc:/icons/innen_hor/voice_innen_hor.svg"
        }
    }

    AussenLogo {
        id: logo
        objectName: "logo"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        width: 120
        height: 50
    }
}
