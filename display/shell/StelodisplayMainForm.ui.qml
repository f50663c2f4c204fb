import QtQuick 2.15

// Standing cabin's main page, upright: the panels, and one bar at the right
// with sunshine, music, air and aroma, start and stop.
SlidingPage {
    id: form

    property bool highContrast: tanningHandler.tanning

    property alias sideBarRight: sideBarRight
    property alias panelSwitch: panelSwitch

    InnerPageBackground {
        anchors.fill: parent
        highContrast: form.highContrast
    }

    SteloPanelSwitch {
        id: panelSwitch
        objectName: "panelSwitch"
        anchors.left: parent.left
        anchors.right: sideBarRight.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }

    SideBar {
        id: sideBarRight
        objectName: "sideBarRight"
        isRight: true
        width: 150
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        button1 { isVisible: true; height: 202; captionText: qsTr("Sunshine") }
        button1.imageComponent: SunshineImageAnimation {
            imageUrl: "qrc:/icons/innen_hor/sun_1_innen_hor_white.svg"
            animatedImageUrl: "qrc:/icons/innen_hor/sun_2_innen_hor_white.svg"
        }
        button2 { isVisible: true; height: 202; captionText: qsTr("Music") }
        button2.imageComponent: MusicImageAnimation {
            imageUrl: "qrc:/icons/innen_hor/music_1_innen_hor_white.svg"
            animatedImageUrl: "qrc:/icons/innen_hor/music_2_innen_hor_white.svg"
        }
        button3 { isVisible: true; height: 202; captionText: qsTr("Air/Aroma") }
        button3.imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/luft_innen_hor.svg" }
        button4 { isVisible: true; height: 203 }
        button4.imageComponent: StartImage {}
        button5 { isVisible: true; height: 203 }
        button5.imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/stop_innen_hor.svg" }
    }
}
