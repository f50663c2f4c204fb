import QtQuick 2.15

// The dialogs' plain grey button; its host lays a touch area over it.
Rectangle {
    property alias text: label.text

    width: 186
    height: 70
    radius: 10
    color: "#888888"

    Text {
        id: label
        anchors.centerIn: parent
        font.family: "Futura Bk BT"
        font.pixelSize: 24
        color: "#ffffff"
    }
}
