import QtQuick 2.15

// The broker settings centrald connects with and the state of that
// connection; every field opens the keyboard. The password shows as stars,
// one per character, never in clear.
ServicePanel {
    id: form

    // Text and indicator colour by status; any other status reads like 0.
    readonly property var statusLooks: [
        {text: qsTr("Nicht verbunden"), color: "#fec900"},
        {text: qsTr("Nicht konfiguriert"), color: "#ffffff"},
        {text: qsTr("Fehler"), color: "#ff0000"},
        {text: qsTr("OK"), color: "#00ff00"}
    ]
    readonly property var statusLook: statusLooks[mqttHandler.status] || statusLooks[0]

    property alias serverField: serverField
    property alias portField: portField
    property alias usernameField: usernameField
    property alias passwordField: passwordField
    property alias topicField: topicField

    caption: qsTr("MQTT")

    ServiceSection {
        ServiceRow {
            label: qsTr("Verbindungsstatus")
            Rectangle {
                objectName: "statusIndicator"
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                radius: 12
                color: form.statusLook.color
                border.color: "#444748"
                border.width: 1
            }
            Text {
                objectName: "statusText"
                anchors.verticalCenter: parent.verticalCenter
                text: form.statusLook.text
                color: "#000000"
                font.family: "Futura Bk BT"
                font.pixelSize: 18
            }
        }
    }

    ServiceSection {
        caption: qsTr("Server Einstellungen")

        ServiceRow {
            label: qsTr("MQTTS Hostname/IP")
            ServiceField {
                id: serverField
                objectName: "serverField"
                width: 360
                input.horizontalAlignment: TextInput.AlignRight
                text: mqttHandler.server
            }
        }
        Rectangle { width: parent.width; height: 1; color: "#aaaaaa" }
        ServiceRow {
            label: qsTr("TCP Port")
            ServiceField {
                id: portField
                objectName: "portField"
                width: 360
                input.horizontalAlignment: TextInput.AlignRight
                text: mqttHandler.port.toString()
            }
        }
        Rectangle { width: parent.width; height: 1; color: "#aaaaaa" }
        ServiceRow {
            label: qsTr("Benutzername")
            ServiceField {
                id: usernameField
                objectName: "usernameField"
                width: 360
                input.horizontalAlignment: TextInput.AlignRight
                text: mqttHandler.username
            }
        }
        Rectangle { width: parent.width; height: 1; color: "#aaaaaa" }
        ServiceRow {
            label: qsTr("Passwort")
            ServiceField {
                id: passwordField
                objectName: "passwordField"
                width: 360
                input.horizontalAlignment: TextInput.AlignRight
                text: "*".repeat(mqttHandler.password.length)
            }
        }
        Rectangle { width: parent.width; height: 1; color: "#aaaaaa" }
        ServiceRow {
            label: qsTr("Topic")
            ServiceField {
                id: topicField
                objectName: "topicField"
                width: 360
                input.horizontalAlignment: TextInput.AlignRight
                text: mqttHandler.topic
            }
        }
    }
}
