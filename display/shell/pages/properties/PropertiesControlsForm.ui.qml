import QtQuick 2.15
import QtQuick.Controls 2.15

// Quick settings and tests of the properties menu, one white row each.
Column {
    id: form

    // Hold buttons and hints are narrower on the standing cabin.
    property bool small: false
    property alias decoSwitch: decoSwitch
    property alias aquaRow: aquaRow
    property alias aquaButton: aquaButton
    property alias standbySwitch: standbySwitch
    property alias sensorRow: sensorRow
    property alias sensorButton: sensorButton
    property alias sensorIndicator: sensorIndicator
    property alias sensorLabel: sensorLabel
    property alias deviceInfo: deviceInfo

    width: 560
    spacing: 12

    Rectangle {
        width: form.width
        height: 70
        radius: 10
        color: "#ffffff"

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            font.family: "Futura Bk BT"
            font.pixelSize: 24
            color: "#444748"
            text: qsTr("Dekobeleuchtung")
        }

        Switch {
            id: decoSwitch
            objectName: "decoSwitch"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            checkable: false
        }
    }

    Rectangle {
        width: form.width
        height: 70
        radius: 10
        color: "#ffffff"

        Row {
            id: aquaRow
            anchors.fill: parent
            anchors.leftMargin: 20
            spacing: 15

            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                sourceSize.width: width
                sourceSize.height: height
                source: "qrc:/icons/servicemenu/aquacool.svg"
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: form.width - 60 - 15 * 3 - aquaButton.width - 20
                wrapMode: Text.WordWrap
                font.family: "Futura Bk BT"
                font.pixelSize: 24
                color: "#444748"
                text: qsTr("Aqua Cool Sprühtest")
            }

            HoldButton {
                id: aquaButton
                objectName: "aquaButton"
                anchors.verticalCenter: parent.verticalCenter
                small: form.small
            }
        }
    }

    Rectangle {
        width: form.width
        height: 70
        radius: 10
        color: "#ffffff"

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            font.family: "Futura Bk BT"
            font.pixelSize: 24
            color: "#444748"
            text: qsTr("Standby Musik aktiv")
        }

        Switch {
            id: standbySwitch
            objectName: "standbySwitch"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            checkable: false
        }
    }

    Rectangle {
        id: sensorRow
        width: form.width
        height: 70
        radius: 10
        color: "#ffffff"

        Row {
            anchors.fill: parent
            anchors.leftMargin: 20
            spacing: 15

            Rectangle {
                id: sensorIndicator
                objectName: "sensorIndicator"
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 30
                radius: 15
                color: "#ff0000"
            }

            Text {
                id: sensorLabel
                objectName: "sensorLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: form.width - 50 - 15 * 3 - sensorButton.width - 20
                wrapMode: Text.WordWrap
                font.family: "Futura Bk BT"
                font.pixelSize: 24
                color: "#444748"
                text: qsTr("Prüfung Hautsensor")
            }

            HoldButton {
                id: sensorButton
                objectName: "sensorButton"
                anchors.verticalCenter: parent.verticalCenter
                small: form.small
            }
        }
    }

    Rectangle {
        width: form.width
        height: 50
        radius: 10
        color: "#ffffff"

        Text {
            id: deviceInfo
            objectName: "deviceInfo"
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.family: "Futura Bk BT"
            font.pixelSize: 20
            color: "#444748"
        }
    }
}
