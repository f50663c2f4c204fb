import QtQuick 2.15

// One found ballast: its address in an accent square, red for old firmware,
// the square filled while the ballast is lit for its assignment.
Rectangle {
    property alias addressText: label.text
    property bool flagged: false
    property bool selectedFill: false

    width: 50
    height: 50
    radius: 5
    border.color: "#fec900"
    border.width: 2
    color: selectedFill ? "#fec900" : "transparent"

    Text {
        id: label
        objectName: "addressLabel"
        anchors.centerIn: parent
        color: flagged ? "red" : "black"
        font.family: "Futura Bk BT"
        font.pixelSize: 32
    }
}
