import QtQuick 2.15

// Bluetooth range and name, the ethernet and Wi-Fi connections and the
// networks of the last scan. Controls of equipment the cabin lacks are
// dimmed; names from outside show as plain text.
ServicePanel {
    id: form

    readonly property bool bluetoothFitted: (wlanMenuEventHandler.available & wlanMenuEventHandler.BLUETOOTH_FLAG)
                                            === wlanMenuEventHandler.BLUETOOTH_FLAG
    readonly property bool wifiFitted: (wlanMenuEventHandler.available & wlanMenuEventHandler.WIFI_FLAG)
                                       === wlanMenuEventHandler.WIFI_FLAG
    readonly property bool ethernetFitted: (wlanMenuEventHandler.available & wlanMenuEventHandler.ETHERNET_FLAG)
                                           === wlanMenuEventHandler.ETHERNET_FLAG
    readonly property var ethernetStates: [qsTr("Keine Verbindung"), qsTr("Verbunden")]
    readonly property var wifiStates: [qsTr("Keine Verbindung"), qsTr("Verbunden"),
        qsTr("Gesperrt durch Captive Portal"), qsTr("Eingeschränkt")]

    property int curWlanCount: 0
    property string joinedIcon: ""

    property alias txMinusButton: txMinusButton
    property alias txPlusButton: txPlusButton
    property alias nameField: nameField
    property alias ethernetButton: ethernetButton
    property alias wifiDisconnectButton: wifiDisconnectButton
    property alias refreshButton: refreshButton
    property alias listBox: listBox
    property alias entryColumn: entryColumn

    caption: qsTr("Netzwerk")

    ServiceSection {
        caption: qsTr("Bluetooth")

        ServiceRow {
            label: qsTr("Reichweite")
            dimmed: !form.bluetoothFitted
            ServiceIconButton {
                id: txMinusButton
                objectName: "txMinusButton"
                enabled: form.bluetoothFitted
                opacity: form.bluetoothFitted ? 1 : 0.5
                source: "qrc:/icons/servicemenu/minus_config.svg"
            }
            Text {
                objectName: "txPowerValue"
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                horizontalAlignment: Text.AlignHCenter
                opacity: form.bluetoothFitted ? 1 : 0.5
                text: bluetoothHandler.txPower.toString()
                color: "#000000"
                font.family: "Futura Bk BT"
                font.pixelSize: 18
            }
            ServiceIconButton {
                id: txPlusButton
                objectName: "txPlusButton"
                enabled: form.bluetoothFitted
                opacity: form.bluetoothFitted ? 1 : 0.5
                source: "qrc:/icons/servicemenu/plus_config.svg"
            }
        }
        Rectangle { width: parent.width; height: 1; color: "#aaaaaa" }
        ServiceRow {
            label: qsTr("Name")
            dimmed: !form.bluetoothFitted
            ServiceField {
                id: nameField
                objectName: "nameField"
                width: 300
                enabled: form.bluetoothFitted
                opacity: form.bluetoothFitted ? 1 : 0.5
                text: bluetoothHandler.advertisementName
            }
        }
    }

    ServiceSection {
        objectName: "connectionSection"
        caption: qsTr("WLAN")
        visible: form.wifiFitted || form.ethernetFitted

        ServiceRow {
            label: qsTr("Ethernet")
            dimmed: !form.ethernetFitted
            Text {
                objectName: "ethernetState"
                anchors.verticalCenter: parent.verticalCenter
                opacity: form.ethernetFitted ? 1 : 0.5
                text: !form.ethernetFitted ? qsTr("Nicht verfügbar")
                                           : form.ethernetStates[wlanMenuEventHandler.ethConnectionState] || qsTr("Unbekannt")
                color: "#000000"
                font.family: "Futura Bk BT"
                font.pixelSize: 18
            }
            ServiceButton {
                id: ethernetButton
                objectName: "ethernetButton"
                enabled: form.ethernetFitted
                text: wlanMenuEventHandler.ethEnabled ? qsTr("Trennen") : qsTr("Verbinden")
            }
        }
        Rectangle { width: parent.width; height: 1; color: "#aaaaaa" }
        Item {
            width: parent.width
            height: 50
            opacity: form.wifiFitted ? 1 : 0.5

            Text {
                objectName: "joinedName"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - wifiControls.width - 20
                elide: Text.ElideRight
                text: wlanMenuEventHandler.wlanEssid === "" ? "-" : wlanMenuEventHandler.wlanEssid
                textFormat: Text.PlainText
                color: "#444748"
                font.family: "Futura Bk BT"
                font.pixelSize: 18
            }
            Row {
                id: wifiControls
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Image {
                    objectName: "joinedIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    sourceSize.width: 32
                    sourceSize.height: 32
                    source: form.joinedIcon
                }
                Text {
                    objectName: "wifiState"
                    anchors.verticalCenter: parent.verticalCenter
                    text: !form.wifiFitted ? qsTr("Nicht verfügbar")
                                           : form.wifiStates[wlanMenuEventHandler.wifiConnectionState] || qsTr("Unbekannt")
                    color: "#000000"
                    font.family: "Futura Bk BT"
                    font.pixelSize: 18
                }
                ServiceButton {
                    id: wifiDisconnectButton
                    objectName: "wifiDisconnectButton"
                    enabled: form.wifiFitted
                    disabledOpacity: 1
                    text: qsTr("Trennen")
                }
            }
        }
    }

    ServiceSection {
        objectName: "networkSection"
        caption: qsTr("Verfügbare WLAN Netzwerke")
        visible: form.wifiFitted

        Item {
            id: listBox
            objectName: "listBox"
            width: parent.width
            height: 60

            Item {
                width: parent.width
                height: 60

                ServiceIconButton {
                    id: refreshButton
                    objectName: "refreshButton"
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/icons/servicemenu/reset.svg"
                    label: qsTr("Aktualisieren")
                }
                Text {
                    objectName: "countText"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: form.curWlanCount <= 0 ? qsTr("Keine Netzwerke gefunden")
                                                 : qsTr("%1 Netzwerke gefunden").arg(form.curWlanCount)
                    color: "#444748"
                    font.family: "Futura Bk BT"
                    font.pixelSize: 18
                }
                Rectangle {
                    objectName: "listSeparator"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    visible: form.curWlanCount > 0
                    color: "#aaaaaa"
                }
            }
            Column {
                id: entryColumn
                y: 60
                width: parent.width
            }
        }
    }
}
