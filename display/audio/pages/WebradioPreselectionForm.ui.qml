import QtQuick 2.15

// The station directory: its countries, or the stations of one of them, as
// framed names; the back button leaves a country, then the picker.
ServicePanel {
    id: form

    property var names: []
    property alias rows: rows
    property alias backButton: backButton

    caption: qsTr("Webradio Vorauswahl")

    ServiceButton {
        id: backButton
        objectName: "backButton"
        text: "<"
        width: 60
    }

    Item {
        width: parent.width
        height: 10
    }

    Column {
        width: parent.width
        spacing: 10

        Repeater {
            id: rows
            model: form.names

            Rectangle {
                property alias touchArea: touchArea

                objectName: "directoryRow-" + index
                width: parent.width
                height: 60
                radius: 10
                color: "transparent"
                border.color: "#fec900"
                border.width: 3

                Text {
                    objectName: "rowName"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: modelData
                    color: "#ffffff"
                    font.family: "Futura Bk BT"
                    font.pointSize: 24
                }

                MouseArea {
                    id: touchArea
                    anchors.fill: parent
                }
            }
        }
    }
}
