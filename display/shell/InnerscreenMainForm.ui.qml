import QtQuick 2.15

// Plain inner main page: sunshine, air and comfort on the left, music, start
// and stop on the right, the panels between them.
SlidingPage {
    id: form

    property bool highContrast: tanningHandler.tanning
    readonly property bool sunshineOffered: sunshineHandler.daliFTAvailable || sunshineHandler.gmAvailable !== 0
                                            || sunshineHandler.daliTubesAvailable
    readonly property bool comfortOffered: airconHandler.available !== 0 || aquaHandler.available !== 0
                                           || aromaHandler.available !== 0
    readonly property bool musicOffered: audioHandler.available !== 0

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
        width: 170
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        button1 {
            isVisible: form.sunshineOffered
            isEnabled: form.sunshineOffered
            height: 198
            captionText: qsTr("Sunshine")
        }
        button1.imageComponent: SunshineImageAnimation {
            imageUrl: "qrc:/icons/innen_hor/sun_1_innen_hor_white.svg"
            animatedImageUrl: "qrc:/icons/innen_hor/sun_2_innen_hor_white.svg"
        }
        button2 { isVisible: true; height: 198; captionText: qsTr("Lüftung") }
        button2.imageComponent: AirImageAnimation { imageUrl: "qrc:/icons/innen_hor/air_innen_hor_white.svg" }
        button3 {
            isVisible: form.comfortOffered
            isEnabled: form.comfortOffered
            height: 198
            captionText: qsTr("Komfort")
        }
        button3.imageComponent: ComfortImageAnimation {
            imageUrl: "qrc:/icons/innen_hor/comfort_1_innen_hor_white.svg"
            animatedImageUrl: "qrc:/icons/innen_hor/comfort_2_innen_hor_white.svg"
        }
    }

    PanelSwitch {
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
        width: 170
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        button1 {
            isVisible: form.musicOffered
            isEnabled: form.musicOffered
            height: 198
            captionText: qsTr("Musik")
        }
        button1.imageComponent: MusicImageAnimation {
            imageUrl: "qrc:/icons/innen_hor/music_1_innen_hor_white.svg"
            animatedImageUrl: "qrc:/icons/innen_hor/music_2_innen_hor_white.svg"
        }
        button2 { isVisible: true; height: 198 }
        button2.imageComponent: StartImage {}
        button3 { isVisible: true; height: 198 }
        button3.imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/stop_innen_hor.svg" }
    }
}
