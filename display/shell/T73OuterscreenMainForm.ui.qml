import QtQuick 2.15

// T73 outer main page: sun, the light programmes and air on the left, music,
// voice and water mist on the right, the chosen panel with the feature
// clip, the logo below.
SlidingPage {
    id: form

    readonly property bool multi: tanningHandler.t73multi
    // Captions that depend on the cabin, each a translation of its own.
    readonly property string airText: qsTr("Air")
    readonly property string selectText: qsTr("Select")
    readonly property string ravelleText: qsTr("Ravelle")
    readonly property int leftHeight: multi ? 264 : 398

    property alias sideBarLeft: sideBarLeft
    property alias sideBarRight: sideBarRight
    property alias panelSwitch: panelSwitch
    property alias centerVideo: centerVideo
    property alias logo: logo
    property alias logoMouseArea: logo.logoMouseArea

    InnerPageBackground {
        anchors.fill: parent
    }

    CenterVideo {
        id: centerVideo
        objectName: "centerVideo"
        anchors.horizontalCenter: panelSwitch.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 10
    }

    T73AussenPanelSwitch {
        id: panelSwitch
        objectName: "panelSwitch"
        anchors.left: sideBarLeft.right
        anchors.right: sideBarRight.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }

    // Both bars lie over the panels: the carousel's outer places reach
    // under them.
    SideBar {
        id: sideBarLeft
        objectName: "sideBarLeft"
        isLeft: true
        switchContrast: false
        width: 200
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        button1 { isVisible: true; height: form.leftHeight; captionText: qsTr("Sun") }
        button1.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: "qrc:/icons/innen_hor/sun_innen_hor_white.svg"
        }
        button2 {
            isVisible: true
            height: form.leftHeight
            captionText: !form.multi ? form.airText : tanningHandler.sensorAvailable ? form.selectText : form.ravelleText
        }
        button2.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: !form.multi ? "qrc:/icons/innen_hor/luft_innen_hor.svg"
                    : tanningHandler.sensorAvailable ? "qrc:/icons/innen_hor/select_innen_hor.svg"
                    : "qrc:/icons/innen_hor/ravelle_innen_hor.svg"
        }
        button3 { isVisible: form.multi; height: 264; captionText: qsTr("Air") }
        button3.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: "qrc:/icons/innen_hor/luft_innen_hor.svg"
        }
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
        button1 { isVisible: true; height: 265; captionText: qsTr("Musik") }
        button1.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: "qrc:/icons/innen_hor/musik_innen_hor.svg"
        }
        button2 { isVisible: true; height: 264; captionText: qsTr("Voice") }
        button2.imageComponent: SideBarImage {
            switchHighContrast: false
            imageUrl: "qrc:/icons/innen_hor/voice_innen_hor.svg"
        }
        button3 { isVisible: true; height: 265; captionText: qsTr("Aqua Cool") }
        button3.imageComponent: SideBarImage {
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
