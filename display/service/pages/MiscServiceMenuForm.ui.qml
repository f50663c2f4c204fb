import QtQuick 2.15

// The service panel: restart and factory reset, service codes, service
// modes and X-code, software update, identification, firmware versions,
// board values, UV tests, skin sensor and diagnostics.
ServicePanel {
    id: form

    readonly property int authLevel: configMenuHandler.authLevel
    readonly property string notAvailable: qsTr("- nicht verfügbar -")
    // The board names the lists below show, each a translation of its own.
    readonly property string controlBoardName: qsTr("Steuerplatine")
    readonly property string fanBoardVersionName: qsTr("Lüfter-steuerung")
    readonly property string daliBoardName: qsTr("DALI-Board")
    readonly property string ecBoardVersionName: qsTr("EC-Lüfter-Steuerung")
    readonly property string mainBoardName: qsTr("Hauptplatine")
    readonly property string fanBoardName: qsTr("Lüftersteuerung")
    readonly property string ecBoardName: qsTr("EC-Lüftersteuerung")

    property alias restartButton: restartButton
    property alias factoryResetButton: factoryResetButton
    property alias level1Button: level1Button
    property alias level2Button: level2Button
    property alias serviceModeSwitch: serviceModeSwitch
    property alias serviceModeWithoutTanningSwitch: serviceModeWithoutTanningSwitch
    property alias xCodeField: xCodeField
    property alias xCodeButton: xCodeButton
    property alias usbInstallButton: usbInstallButton
    property alias otaCheckButton: otaCheckButton
    property alias otaInstallButton: otaInstallButton
    property alias computerBoardArea: computerBoardArea
    property alias tubeFirmwareButton: tubeFirmwareButton
    property alias uvaBodyButton: uvaBodyButton
    property alias uvaFaceButton: uvaFaceButton
    property alias uvbBodyButton: uvbBodyButton
    property alias uvbFaceButton: uvbFaceButton
    property alias sensorButton: sensorButton
    property alias logToUsbButton: logToUsbButton
    property alias boardSection: boardSection
    property alias uvTestSection: uvTestSection
    property alias sensorSection: sensorSection

    caption: qsTr("Service")

    ServiceSection {
        ServiceRow {
            label: qsTr("Neustart")
            ServiceIconButton {
                id: restartButton
                objectName: "restartButton"
                source: "qrc:/icons/servicemenu/reset.svg"
            }
        }
        ServiceRow {
            label: qsTr("Zurücksetzen auf Werkseinstellungen")
            ServiceIconButton {
                id: factoryResetButton
                objectName: "factoryResetButton"
                source: "qrc:/icons/servicemenu/reset.svg"
            }
        }
    }

    ServiceSection {
        caption: qsTr("Änderung Service-Code")
        ServiceRow {
            label: qsTr("Level 1")
            ServiceButton {
                id: level1Button
                objectName: "level1Button"
                text: qsTr("Ändern")
                enabled: form.authLevel >= 2
            }
        }
        ServiceRow {
            label: qsTr("Level 2")
            ServiceButton {
                id: level2Button
                objectName: "level2Button"
                text: qsTr("Ändern")
                enabled: form.authLevel >= 2
            }
        }
    }

    ServiceSection {
        caption: qsTr("Servicemodi")
        ServiceRow {
            label: qsTr("Servicemodus mit Besonnung")
            ServiceSwitch {
                id: serviceModeSwitch
                objectName: "serviceModeSwitch"
                checked: serviceHandler.serviceMode
                enabled: form.authLevel > 1
            }
        }
        ServiceRow {
            label: qsTr("Servicemodus ohne Besonnung")
            ServiceSwitch {
                id: serviceModeWithoutTanningSwitch
                objectName: "serviceModeWithoutTanningSwitch"
                checked: serviceHandler.serviceModeWithoutTanning
                enabled: form.authLevel > 1
            }
        }
        ServiceRow {
            label: qsTr("X-Code")
            ServiceField {
                id: xCodeField
                objectName: "xCodeField"
                masked: true
            }
            ServiceButton {
                id: xCodeButton
                objectName: "xCodeButton"
                text: qsTr("Ändern")
            }
        }
    }

    ServiceSection {
        caption: qsTr("Software Update")
        ServiceRow {
            objectName: "installedRow"
            label: qsTr("Installierte Version")
            value: serviceHandler.currentSoftwareVersion !== "" ? serviceHandler.currentSoftwareVersion : form.notAvailable
        }
        ServiceRow {
            label: qsTr("Builddatum Software")
            value: serviceHandler.currentSoftwareBuildTs
        }
        ServiceRow {
            objectName: "usbRow"
            label: qsTr("USB-Stick")
            value: serviceHandler.usbSoftwareVersion !== "" ? serviceHandler.usbSoftwareVersion : form.notAvailable
            ServiceButton {
                id: usbInstallButton
                objectName: "usbInstallButton"
                text: qsTr("Installieren")
                disabledOpacity: 0.4
                enabled: serviceHandler.usbSoftwareVersion !== ""
            }
        }
        ServiceRow {
            objectName: "otaRow"
            label: qsTr("Download")
            value: serviceHandler.otaSoftwareVersion
            Item {
                width: Math.max(otaCheckButton.width, otaInstallButton.width)
                height: 40
                ServiceButton {
                    id: otaInstallButton
                    objectName: "otaInstallButton"
                    anchors.right: parent.right
                    text: qsTr("Installieren")
                    disabledOpacity: 0.4
                    enabled: serviceHandler.otaSoftwareVersion !== ""
                }
                ServiceButton {
                    id: otaCheckButton
                    objectName: "otaCheckButton"
                    anchors.right: parent.right
                    text: qsTr("Prüfen")
                    visible: serviceHandler.otaSoftwareVersion === ""
                    enabled: visible
                }
            }
        }
    }

    ServiceSection {
        caption: qsTr("Solarium Identifikation")
        ServiceRow { label: qsTr("Ausstattungscode"); value: serviceHandler.aCode }
        ServiceRow { label: qsTr("Variantencode"); value: serviceHandler.vCode }
        ServiceRow { label: qsTr("Seriennummer"); value: serviceHandler.serial.toString() }
    }

    ServiceSection {
        caption: qsTr("Firmware Versionen")
        Repeater {
            model: [
                {board: form.controlBoardName, hw: serviceHandler.controlBoardHardwareVersion,
                 sw: serviceHandler.controlBoardSoftwareVersion, bl: serviceHandler.controlBoardBootloaderVersion},
                {board: form.fanBoardVersionName, hw: serviceHandler.fanBoardHardwareVersion,
                 sw: serviceHandler.fanBoardSoftwareVersion, bl: serviceHandler.fanBoardBootloaderVersion},
                {board: form.daliBoardName, hw: serviceHandler.daliBoardHardwareVersion,
                 sw: serviceHandler.daliBoardSoftwareVersion, bl: serviceHandler.daliBoardBootloaderVersion},
                {board: form.ecBoardVersionName, hw: serviceHandler.ecBoardHardwareVersion,
                 sw: serviceHandler.ecBoardSoftwareVersion, bl: serviceHandler.ecBoardBootloaderVersion}
            ]
            delegate: Column {
                width: parent.width
                Text {
                    objectName: "firmwareBoard" + index
                    height: 40
                    verticalAlignment: Text.AlignBottom
                    text: modelData.board
                    color: "#444748"
                    font.family: "Futura Bk BT"
                    font.pixelSize: 18
                    font.bold: true
                }
                ServiceRow { label: qsTr("Hardware Version"); value: modelData.hw.toString() }
                ServiceRow { label: qsTr("Software Version"); value: modelData.sw.toString() }
                ServiceRow { label: qsTr("Bootloader Version"); value: modelData.bl.toString() }
            }
        }
        ServiceRow { label: qsTr("SOC ID"); value: serviceHandler.socId }
        ServiceRow {
            objectName: "computerBoardRow"
            label: qsTr("Computerboard")
            MouseArea {
                id: computerBoardArea
                objectName: "computerBoardArea"
                width: Math.max(100, computerBoardText.implicitWidth)
                height: 40
                Text {
                    id: computerBoardText
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: serviceHandler.computerBoardHwVersion
                    textFormat: Text.PlainText
                    font.family: "Futura Bk BT"
                    font.pixelSize: 18
                }
            }
        }
        ServiceRow {
            objectName: "tubeFirmwareRow"
            visible: serviceHandler.t73
            height: visible ? 50 : 0
            label: qsTr("T73 LED Firmware")
            ServiceButton {
                id: tubeFirmwareButton
                objectName: "tubeFirmwareButton"
                text: qsTr("Abfragen")
            }
        }
    }

    ServiceSection {
        id: boardSection
        objectName: "boardSection"
        caption: qsTr("Baugruppen Information")
        visible: form.authLevel >= 2
        Repeater {
            model: [
                {board: form.mainBoardName, t: "--", v: "--"},
                {board: form.controlBoardName, t: serviceHandler.controlBoardTemperature.toFixed(1) + " °C",
                 v: serviceHandler.controlBoardVoltage.toFixed(2) + " V"},
                {board: form.fanBoardName, t: serviceHandler.fanBoardTemperature.toFixed(1) + " °C",
                 v: serviceHandler.fanBoardVoltage.toFixed(2) + " V"},
                {board: form.daliBoardName, t: serviceHandler.daliBoardTemperature.toFixed(1) + " °C",
                 v: serviceHandler.daliBoardVoltage.toFixed(2) + " V"},
                {board: form.ecBoardName, t: serviceHandler.ecBoardTemperature.toFixed(1) + " °C",
                 v: serviceHandler.ecBoardVoltage.toFixed(2) + " V"}
            ]
            delegate: ServiceRow {
                objectName: "boardRow" + index
                label: modelData.board
                value: modelData.t + "    " + modelData.v
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: "#aaaaaa"
        }
        ServiceRow {
            label: qsTr("AC Netzfrequenz")
            value: serviceHandler.controlBoardACFrequency.toFixed(2) + " Hz"
        }
    }

    ServiceSection {
        id: uvTestSection
        objectName: "uvTestSection"
        caption: qsTr("UV-A/UV-B Test")
        visible: form.authLevel >= 2
        ServiceRow {
            label: qsTr("UV-A testen")
            ServiceButton { id: uvaBodyButton; objectName: "uvaBodyButton"; text: qsTr("Körper") }
            ServiceButton { id: uvaFaceButton; objectName: "uvaFaceButton"; text: qsTr("Gesicht") }
        }
        ServiceRow {
            label: qsTr("UV-B testen")
            ServiceButton { id: uvbBodyButton; objectName: "uvbBodyButton"; text: qsTr("Körper") }
            ServiceButton { id: uvbFaceButton; objectName: "uvbFaceButton"; text: qsTr("Gesicht") }
        }
    }

    ServiceSection {
        id: sensorSection
        objectName: "sensorSection"
        caption: qsTr("Hautsensor")
        visible: tanningHandler.sensorAvailable
        ServiceRow {
            label: qsTr("Hautsensor Rekalibrieren")
            ServiceButton { id: sensorButton; objectName: "sensorButton"; text: qsTr("Start") }
        }
    }

    ServiceSection {
        caption: qsTr("Diagnoseinformation")
        ServiceRow {
            label: qsTr("Meldungen auf USB-Stick schreiben")
            ServiceButton { id: logToUsbButton; objectName: "logToUsbButton"; text: qsTr("Schreiben") }
        }
    }
}
