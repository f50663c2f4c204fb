import QtQuick 2.15

// "DALI": the tube to initialise, and a manual command of channel, address
// and value.
ServicePanel {
    id: form

    property alias tubeCombo: tubeCombo
    property alias initButton: initButton
    property alias channelCombo: channelCombo
    property alias addressField: addressField
    property alias dataField: dataField
    property alias sendButton: sendButton
    property alias resetButton: resetButton

    caption: qsTr("DALI")

    ServiceSection {
        ServiceRow {
            label: qsTr("Tube")
            LumeComboBox {
                id: tubeCombo
                objectName: "tubeCombo"
                model: [qsTr("Tube %1").arg(1), qsTr("Tube %1").arg(2), qsTr("Tube %1").arg(3),
                        qsTr("Tube %1").arg(4), qsTr("Tube %1").arg(5)]
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: "#aaaaaa"
        }
        Row {
            height: 60
            ServiceButton {
                id: initButton
                objectName: "initButton"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Initialisieren")
            }
        }
    }

    ServiceSection {
        caption: "DALI Direct Power Arc"
        ServiceRow {
            label: qsTr("Kanal")
            LumeComboBox {
                id: channelCombo
                objectName: "channelCombo"
                model: ["1", "2", "3", "4", "5", "6", "7"]
            }
        }
        ServiceRow {
            label: qsTr("Adresse")
            unit: "[0-127]"
            ServiceField {
                id: addressField
                objectName: "addressField"
                text: daliHandler.daliManualAddress
            }
        }
        ServiceRow {
            label: qsTr("Wert")
            unit: "[0-255]"
            ServiceField {
                id: dataField
                objectName: "dataField"
                text: daliHandler.daliManualData
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: "#aaaaaa"
        }
        Row {
            height: 60
            spacing: 20
            ServiceButton {
                id: sendButton
                objectName: "sendButton"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Bestätigen")
            }
            ServiceButton {
                id: resetButton
                objectName: "resetButton"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Zurücksetzen")
            }
        }
    }
}
