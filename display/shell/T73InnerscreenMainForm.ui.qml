import QtQuick 2.15

// T73 inner main page: programme, air and comfort buttons on the left, music,
// start and stop on the right, the panels between them.
SlidingPage {
    id: form

    property bool highContrast: tanningHandler.tanning
    readonly property bool multi: tanningHandler.t73multi
    // Captions that depend on the cabin, each a translation of its own.
    readonly property string airText: qsTr("Air")
    readonly property string selectText: qsTr("Select")
    readonly property string ravelleText: qsTr("Ravelle")
    readonly property string comfortText: qsTr("Comfort")
    readonly property bool comfortAvailable: airconHandler.available !== 0 || aquaHandler.available !== 0
    readonly property bool fourLeft: multi && comfortAvailable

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
        button1 { isVisible: true; height: form.fourLeft ? 197 : 265; captionText: qsTr("Sun") }
        button1.imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/sun_innen_hor_white.svg" }
        button2 {
            isVisible: true
            height: form.fourLeft ? 197 : 264
            captionText: !form.multi ? form.airText : tanningHandler.sensorAvailable ? form.selectText : form.ravelleText
        }
        button2.imageComponent: SideBarImage {
            imageUrl: !form.multi ? "qrc:/icons/innen_hor/luft_innen_hor.svg"
                    : tanningHandler.sensorAvailable ? "qrc:/icons/innen_hor/select_innen_hor.svg"
                    : "qrc:/icons/innen_hor/ravelle_innen_hor.svg"
        }
        button3 {
            isVisible: form.multi || form.comfortAvailable
            isEnabled: form.multi || form.comfortAvailable
            height: form.fourLeft ? 197 : 265
            captionText: form.multi ? form.airText : form.comfortText
        }
        button3.imageComponent: SideBarImage {
            imageUrl: form.multi ? "qrc:/icons/innen_hor/luft_innen_hor.svg"
                                 : "qrc:/icons/innen_hor/komfort_innen_hor.svg"
        }
        button4 {
            isVisible: form.fourLeft
            isEnabled: form.fourLeft
            height: 197
            captionText: qsTr("Comfort")
        }
        button4.imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/komfort_innen_hor.svg" }
    }

    T73InnenPanelSwitch {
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
        button1 { isVisible: true; height: 265; captionText: qsTr("Music") }
        button1.imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/musik_innen_hor.svg" }
        button2 { isVisible: true; height: 264 }
        button2.imageComponent: StartImage {}
        button3 { isVisible: true; height: 265 }
        button3.imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/stop_innen_hor.svg" }
    }
}
