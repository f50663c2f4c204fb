import QtQuick 2.15

// A read-only entry field, masked with "*" for codes; disabled its frame is
// drawn at half opacity and it takes no tap.
Rectangle {
    id: form

    property alias text: input.text
    property bool masked: false
    property alias input: input
    property alias touchArea: touchArea

    width: 200
    height: 40
    radius: 5
    color: "#ffffff"
    border.color: Qt.rgba(0.267, 0.278, 0.282, enabled ? 1 : 0.5)
    border.width: 1

    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        verticalAlignment: TextInput.AlignVCenter
        readOnly: true
        echoMode: form.masked ? TextInput.Password : TextInput.Normal
        passwordCharacter: "*"
        color: "#000000"
        font.family: "Futura Bk BT"
        font.pixelSize: 18
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
    }
}
