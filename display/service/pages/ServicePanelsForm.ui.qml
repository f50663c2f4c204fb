import QtQuick 2.15

// The domain panels of the service menu and the sub-panels they open, one
// above the other in the panel area; only the status panel shows at first.
Item {
    id: form

    property alias serviceStatusMenu: serviceStatusMenu
    property alias dekoLightMenu: dekoLightMenu
    property alias videoMenu: videoMenu
    property alias preselectionMenu: preselectionMenu
    property alias wlanMenu: wlanMenu
    property alias audioMenu: audioMenu
    property alias aquaMenu: aquaMenu
    property alias aromaMenu: aromaMenu
    property alias airconMenu: airconMenu
    property alias uvLevelMenu: uvLevelMenu
    property alias operatingHoursMenu: operatingHoursMenu
    property alias languageMenu: languageMenu
    property alias dateTimeMenu: dateTimeMenu
    property alias miscServiceMenu: miscServiceMenu
    property alias daliManualMenu: daliManualMenu
    property alias mqttMenu: mqttMenu
    property alias appearanceMenu: appearanceMenu
    property alias colorPicker: colorPicker
    property alias wlanStatus: wlanStatus
    property alias webradioPreselection: webradioPreselection
    property alias audioPlaylist: audioPlaylist
    property alias serviceLogMenu: serviceLogMenu
    property alias serviceCodeChangeMenu: serviceCodeChangeMenu

    readonly property var domainPanels: [serviceStatusMenu, dekoLightMenu, videoMenu, preselectionMenu, wlanMenu, audioMenu, aquaMenu, aromaMenu, airconMenu, uvLevelMenu, operatingHoursMenu, languageMenu, dateTimeMenu, miscServiceMenu, daliManualMenu, mqttMenu, appearanceMenu]
    readonly property var subPanels: [colorPicker, wlanStatus, webradioPreselection, audioPlaylist, serviceLogMenu, serviceCodeChangeMenu]

    ServiceStatusMenu {
        id: serviceStatusMenu
        objectName: "serviceStatusMenu"
        anchors.fill: parent
        visible: true
    }
    DekoLightMenu {
        id: dekoLightMenu
        objectName: "dekoLightMenu"
        anchors.fill: parent
        visible: false
    }
    VideoMenu {
        id: videoMenu
        objectName: "videoMenu"
        anchors.fill: parent
        visible: false
    }
    PreselectionMenu {
        id: preselectionMenu
        objectName: "preselectionMenu"
        anchors.fill: parent
        visible: false
    }
    WlanMenu {
        id: wlanMenu
        objectName: "wlanMenu"
        anchors.fill: parent
        visible: false
    }
    AudioMenu {
        id: audioMenu
        objectName: "audioMenu"
        webradioPreselection: form.webradioPreselection
        anchors.fill: parent
        visible: false
    }
    AquaMenu {
        id: aquaMenu
        objectName: "aquaMenu"
        anchors.fill: parent
        visible: false
    }
    AromaMenu {
        id: aromaMenu
        objectName: "aromaMenu"
        anchors.fill: parent
        visible: false
    }
    AirconMenu {
        id: airconMenu
        objectName: "airconMenu"
        anchors.fill: parent
        visible: false
    }
    UvLevelMenu {
        id: uvLevelMenu
        objectName: "uvLevelMenu"
        anchors.fill: parent
        visible: false
    }
    OperatingHoursMenu {
        id: operatingHoursMenu
        objectName: "operatingHoursMenu"
        anchors.fill: parent
        visible: false
    }
    LanguageMenu {
        id: languageMenu
        objectName: "languageMenu"
        anchors.fill: parent
        visible: false
    }
    DateTimeMenu {
        id: dateTimeMenu
        objectName: "dateTimeMenu"
        anchors.fill: parent
        visible: false
    }
    MiscServiceMenu {
        id: miscServiceMenu
        objectName: "miscServiceMenu"
        anchors.fill: parent
        visible: false
    }
    DaliManualMenu {
        id: daliManualMenu
        objectName: "daliManualMenu"
        anchors.fill: parent
        visible: false
    }
    MQTTMenu {
        id: mqttMenu
        objectName: "mqttMenu"
        anchors.fill: parent
        visible: false
    }
    AppearanceMenu {
        id: appearanceMenu
        objectName: "appearanceMenu"
        anchors.fill: parent
        visible: false
    }
    ColorPicker {
        id: colorPicker
        objectName: "colorPicker"
        anchors.fill: parent
        visible: false
    }
    WlanStatus {
        id: wlanStatus
        objectName: "wlanStatus"
        anchors.fill: parent
        visible: false
    }
    WebradioPreselection {
        id: webradioPreselection
        objectName: "webradioPreselection"
        audioMenu: form.audioMenu
        anchors.fill: parent
        visible: false
    }
    AudioPlaylist {
        id: audioPlaylist
        objectName: "audioPlaylist"
        anchors.fill: parent
        visible: false
    }
    ServiceLogMenu {
        id: serviceLogMenu
        objectName: "serviceLogMenu"
        anchors.fill: parent
        visible: false
    }
    ServiceCodeChange {
        id: serviceCodeChangeMenu
        objectName: "serviceCodeChangeMenu"
        anchors.fill: parent
        visible: false
    }
}
