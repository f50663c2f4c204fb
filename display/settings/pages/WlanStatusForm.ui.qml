import QtQuick 2.15
import "SignalIcon.js" as SignalIcon

// The join dialog: the network chosen, its signal and security, and the
// pass phrase as one star per character.
ServicePanel {
    id: form

    property int signal_strength: 0
    property int security: 0
    property string networkName
    property string passphrase

    property alias passwordField: passwordField
    property alias connectButton: connectButton
    property alias cancelButton: cancelButton

    caption: qsTr("WLAN-Status")

    ServiceSection {
        ServiceRow {
            label: qsTr("Name")
            Text {
                objectName: "statusName"
                anchors.verticalCenter: parent.verticalCenter
                text: form.networkName
                textFormat: Text.PlainText
                color: "#000000"
                font.family: "Futura Bk BT"
                font.pixelSize: 18
            }
        }
        Rectangle { width: parent.width; height: 1; color: "#aaaaaa" }
        ServiceRow {
            label: qsTr("Signalstärke")
            Image {
                objectName: "statusSignal"
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                sourceSize.width: 36
                sourceSize.height: 36
                source: SignalIcon.of(form.signal_strength)
            }
        }
        Rectangle { width: parent.width; height: 1; color: "#aaaaaa" }
        ServiceRow {
            label: qsTr("Sicherheit")
            Text {
                objectName: "statusSecurity"
                anchors.verticalCenter: parent.verticalCenter
                text: form.security === 0 ? qsTr("Unverschlüsselt") : qsTr("Verschlüsselt")
                color: "#000000"
                font.family: "Futura Bk BT"
                font.pixelSize: 18
            }
        }
        Rectangle { width: parent.width; height: 1; color: "#aaaaaa" }
        ServiceRow {
            label: qsTr("Passwort")
            ServiceField {
                id: passwordField
                objectName: "passwordField"
                width: 300
                text: "*".repeat(form.passphrase.length)
            }
        }
    }

    Row {
        spacing: 20
        topPadding: 20

        ServiceButton {
            id: connectButton
            objectName: "connectButton"
            text: qsTr("Verbinden")
        }
        ServiceButton {
            id: cancelButton
            objectName: "cancelButton"
            text: qsTr("Abbrechen")
        }
    }
}
