import QtQuick 2.15

// One answer button of the warning modal.
Rectangle {
    id: form

    property alias text: label.text
    property alias mouseArea: mouseArea
    property bool highContrast: false

    width: 200
    height: 50
    radius: 10
    color: "#ffffff"
    border.width: 2
    border.color: highContrast ? "#000000" : "#444748"

    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.family: "Futura Bk BT"
        font.pixelSize: 24
        color: "#000000"
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
    }
}
