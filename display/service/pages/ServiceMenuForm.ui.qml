import QtQuick 2.15

// The service menu: the domain list on the left, the chosen domain's panel
// on its right, exit, save and the Bluetooth indicator above the panel; the
// consent, the DALI assignment and the keyboard cover the whole page.
SlidingPage {
    id: form

    property alias serviceMenuDomainList: serviceMenuDomainList
    property alias servicePanels: servicePanels
    property alias exitMouseArea: exitMouseArea
    property alias saveMouseArea: saveMouseArea
    property alias bluetoothIcon: bluetoothIcon
    property alias t73LEDFirmwareMenu: t73LEDFirmwareMenu
    property alias privacyConsent: privacyConsent
    property alias daliAssignmentMenu: daliAssignmentMenu
    property alias screenKeyboard: screenKeyboard
    property alias serviceStatusMenu: servicePanels.serviceStatusMenu
    property alias dekoLightMenu: servicePanels.dekoLightMenu
    property alias videoMenu: servicePanels.videoMenu
    property alias preselectionMenu: servicePanels.preselectionMenu
    property alias wlanMenu: servicePanels.wlanMenu
    property alias audioMenu: servicePanels.audioMenu
    property alias aquaMenu: servicePanels.aquaMenu
    property alias aromaMenu: servicePanels.aromaMenu
    property alias airconMenu: servicePanels.airconMenu
    property alias uvLevelMenu: servicePanels.uvLevelMenu
    property alias operatingHoursMenu: servicePanels.operatingHoursMenu
    property alias languageMenu: servicePanels.languageMenu
    property alias dateTimeMenu: servicePanels.dateTimeMenu
    property alias miscServiceMenu: servicePanels.miscServiceMenu
    property alias daliManualMenu: servicePanels.daliManualMenu
    property alias mqttMenu: servicePanels.mqttMenu
    property alias appearanceMenu: servicePanels.appearanceMenu
    property alias colorPicker: servicePanels.colorPicker
    property alias wlanStatus: servicePanels.wlanStatus
    property alias webradioPreselection: servicePanels.webradioPreselection
    property alias audioPlaylist: servicePanels.audioPlaylist
    property alias serviceLogMenu: servicePanels.serviceLogMenu
    property alias serviceCodeChangeMenu: servicePanels.serviceCodeChangeMenu

    Image {
        anchors.fill: parent
        source: "qrc:/icons/servicemenu/HG_1280x800.png"
        fillMode: Image.Stretch
    }

    ServiceMenuDomainList {
        id: serviceMenuDomainList
        objectName: "serviceMenuDomainList"
        x: 20
        y: 20
        width: Math.min(400, form.width * 0.32)
        height: form.height - 40
    }

    ServicePanels {
        id: servicePanels
        objectName: "servicePanels"
        anchors.left: serviceMenuDomainList.right
        anchors.leftMargin: 30
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: parent.top
        anchors.topMargin: 80
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
    }

    T73LEDFirmwareCheck {
        id: t73LEDFirmwareMenu
        objectName: "t73LEDFirmwareMenu"
        anchors.fill: servicePanels
        visible: false
    }

    Text {
        id: exitText
        objectName: "exitText"
        anchors.right: parent.right
        anchors.rightMargin: 30
        y: 20
        height: 50
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Exit >")
        color: "#ffffff"
        font.family: "Futura Bk BT"
        font.pixelSize: 28
        MouseArea {
            id: exitMouseArea
            objectName: "exitMouseArea"
            anchors.fill: parent
            anchors.margins: -10
        }
    }
    Image {
        id: saveIcon
        objectName: "saveIcon"
        anchors.right: exitText.left
        anchors.rightMargin: 40
        anchors.verticalCenter: exitText.verticalCenter
        width: 44
        height: 44
        sourceSize.width: 44
        sourceSize.height: 44
        source: "qrc:/icons/servicemenu/save.svg"
        MouseArea {
            id: saveMouseArea
            objectName: "saveMouseArea"
            anchors.fill: parent
            anchors.margins: -8
        }
    }
    Image {
        id: bluetoothIcon
        objectName: "bluetoothIcon"
        anchors.right: saveIcon.left
        anchors.rightMargin: 30
        anchors.verticalCenter: exitText.verticalCenter
        width: 40
        height: 40
        sourceSize.width: 40
        sourceSize.height: 40
        source: "qrc:/icons/innen_hor/bluetooth_innen_hor_white.svg"
        visible: bluetoothHandler.peerPath !== ""
    }

    PrivacyConsent {
        id: privacyConsent
        objectName: "privacyConsent"
        anchors.fill: parent
        visible: false
    }

    DaliAssignmentMenu {
        id: daliAssignmentMenu
        objectName: "daliAssignmentMenu"
        anchors.fill: parent
        visible: false
    }

    ScreenKeyboard {
        id: screenKeyboard
        objectName: "screenKeyboard"
        anchors.fill: parent
    }
}
