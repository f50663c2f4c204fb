import QtQuick 2.15

// "T73 LED-Vorschaltgeräte Firmware": the tube and up to twenty ballasts
// with their firmware, two to a row, left to right and top to bottom.
ServicePanel {
    id: form

    property alias tubeCombo: tubeCombo
    property alias entries: entries

    caption: qsTr("T73 LED-Vorschaltgeräte Firmware")

    ServiceSection {
        ServiceRow {
            label: qsTr("Tube")
            LumeComboBox {
                id: tubeCombo
                objectName: "firmwareTubeCombo"
                model: [qsTr("Tube %1").arg(1), qsTr("Tube %1").arg(2), qsTr("Tube %1").arg(3),
                        qsTr("Tube %1").arg(4), qsTr("Tube %1").arg(5)]
            }
        }
        Grid {
            id: entries
            objectName: "firmwareEntries"
            width: parent.width
            columns: 2

            Repeater {
                model: 20

                Item {
                    objectName: "firmwareEntry" + (index + 1)
                    width: entries.width / 2
                    height: 50
                    visible: index < daliHandler.daliFwAddresses.length

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: "#aaaaaa"
                    }
                    Text {
                        objectName: "firmwareAddress"
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Adresse ") + (index < daliHandler.daliFwAddresses.length ? daliHandler.daliFwAddresses[index] : "")
                        textFormat: Text.PlainText
                        color: "#444748"
                        font.family: "Futura Bk BT"
                        font.pixelSize: 18
                    }
                    Text {
                        objectName: "firmwareVersion"
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        text: index < daliHandler.daliFwVersions.length ? daliHandler.daliFwVersions[index] : ""
                        textFormat: Text.PlainText
                        color: "#000000"
                        font.family: "Futura Bk BT"
                        font.pixelSize: 18
                    }
                }
            }
        }
    }
}
