import QtQuick 2.15

// The standing cabin's service menu, upright: the domain list alone, or the
// chosen domain's panel over the whole page with "< Back" in the exit's
// place; save and the Bluetooth indicator at the top.
SlidingPage {
    id: form

    property alias serviceMenuDomainList: serviceMenuDomainList
    property alias servicePanels: servicePanels
    property alias exitMouseArea: exitMouseArea
    property alias exitText: exitText
    property alias backMouseArea: backMouseArea
    property alias backText: backText
    property alias saveMouseArea: saveMouseArea
    property alias bluetoothIcon: bluetoothIcon
    property alias privacyConsent: privacyConsent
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
        y: 80
        width: form.width - 40
        height: form.height - 100
    }

    ServicePanels {
        id: servicePanels
        objectName: "servicePanels"
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.topMargin: 80
        anchors.bottomMargin: 20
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
    Text {
        id: backText
        objectName: "backText"
        anchors.right: parent.right
        anchors.rightMargin: 30
        y: 20
        height: 50
        visible: false
        verticalAlignment: Text.AlignVCenter
        text: qsTr("< Back")
        color: "#ffffff"
        font.family: "Futura Bk BT"
        font.pixelSize: 28
        MouseArea {
            id: backMouseArea
            objectName: "backMouseArea"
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

    SteloScreenKeyboard {
        id: screenKeyboard
        objectName: "screenKeyboard"
        anchors.fill: parent
    }
}
