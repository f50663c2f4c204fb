import QtQuick 2.15

// Plain outer main page: sun, audio and voice on the left, climate, air, aroma
// and water mist on the right, the chosen panel with the feature clip, the
// logo below.
SlidingPage {
    id: form

    readonly property bool airconUsable: airconHandler.available !== 0 && airconHandler.selectable
                                         && airconHandler.condensateLevel
    readonly property bool aromaUsable: aromaHandler.available !== 0 && aromaHandler.selectable
                                        && aromaHandler.percentLeft > 0
    readonly property bool aquaUsable: aquaHandler.available !== 0 && aquaHandler.selectable
                                       && aquaHandler.percentLeft > 0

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
        button1 {
            isVisible: true
            height: 265
            captionText: qsTr("Sun")
            isEnabled: sunshineHandler.daliTubesAvailable
        }
        button1.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: "qrc:/icons/innen_hor/sun_innen_hor_white.svg"
        }
        button2 { isVisible: true; height: 264; captionText: qsTr("Audio") }
        button2.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: "qrc:/icons/innen_hor/musik_innen_hor.svg"
        }
        button3 { isVisible: true; height: 265; captionText: qsTr("Voice") }
        button3.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: "qrc:/icons/innen_hor/voice_innen_hor.svg"
        }
    }

    CenterVideo {
        id: centerVideo
        objectName: "centerVideo"
        anchors.horizontalCenter: panelSwitch.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 10
    }

    AussenPanelSwitch {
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
        button1 { isVisible: true; height: 197; captionText: qsTr("Klima"); isEnabled: form.airconUsable }
        button1.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: "qrc:/icons/innen_hor/klima_innen_hor.svg"
        }
        button2 { isVisible: true; height: 198; captionText: qsTr("Lüftung") }
        button2.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: "qrc:/icons/innen_hor/luft_innen_hor.svg"
        }
        button3 { isVisible: true; height: 198; captionText: qsTr("Aroma"); isEnabled: form.aromaUsable }
        button3.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: "qrc:/icons/innen_hor/aroma_innen_hor.svg"
        }
        button4 { isVisible: true; height: 198; captionText: qsTr("Aqua Cool"); isEnabled: form.aquaUsable }
        button4.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: "qrc:/icons/innen_hor/komfort_innen_hor.svg"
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
