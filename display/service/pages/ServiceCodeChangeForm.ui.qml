import QtQuick 2.15

// The new service code of one level, entered twice on the numeric keyboard;
// both fields are masked.
Item {
    id: form

    // The hint's text; the hint adds the level.
    readonly property string levelCaption: qsTr("Änderung des Service Codes Level ")

    property int level: 1
    property alias caption: caption
    property alias hint1: hint1
    property alias hint2: hint2
    property alias hint3: hint3
    property alias noMatchHint: noMatchHint
    property alias input1: input1
    property alias input2: input2
    property alias rectangle1: rectangle1
    property alias rectangle2: rectangle2
    property alias mouseArea1: mouseArea1
    property alias mouseArea2: mouseArea2

    Text {
        id: caption
        objectName: "caption"
        height: 50
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Service Code")
        color: "#fec900"
        font.family: "Futura Bk BT"
        font.pixelSize: 30
    }

    Rectangle {
        anchors.top: caption.bottom
        anchors.topMargin: 10
        width: form.width - 20
        height: 330
        radius: 10
        color: "#ffffff"

        Column {
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 12

            Text {
                id: hint1
                objectName: "hint1"
                text: form.levelCaption + form.level
                color: "#444748"
                font.family: "Futura Bk BT"
                font.pixelSize: 22
            }
            Text {
                id: hint2
                objectName: "hint2"
                text: qsTr("Bitte neuen Service Code eingeben: ")
                color: "#444748"
                font.family: "Futura Bk BT"
                font.pixelSize: 18
            }
            Rectangle {
                id: rectangle1
                objectName: "rectangle1"
                width: 300
                height: 44
                radius: 5
                border.color: "#444748"
                TextInput {
                    id: input1
                    objectName: "input1"
                    anchors.fill: parent
                    anchors.margins: 10
                    verticalAlignment: TextInput.AlignVCenter
                    readOnly: true
                    echoMode: TextInput.Password
                    passwordCharacter: "*"
                    font.family: "Futura Bk BT"
                    font.pixelSize: 18
                }
                MouseArea {
                    id: mouseArea1
                    objectName: "mouseArea1"
                    anchors.fill: parent
                }
            }
            Text {
                id: hint3
                objectName: "hint3"
                visible: input1.text !== ""
                text: qsTr("Bitte neuen Service Code wiederholen: ")
                color: "#444748"
                font.family: "Futura Bk BT"
                font.pixelSize: 18
            }
            Rectangle {
                id: rectangle2
                objectName: "rectangle2"
                visible: input1.text !== ""
                enabled: visible
                width: 300
                height: 44
                radius: 5
                border.color: "#444748"
                TextInput {
                    id: input2
                    objectName: "input2"
                    anchors.fill: parent
                    anchors.margins: 10
                    verticalAlignment: TextInput.AlignVCenter
                    readOnly: true
                    echoMode: TextInput.Password
                    passwordCharacter: "*"
                    font.family: "Futura Bk BT"
                    font.pixelSize: 18
                }
                MouseArea {
                    id: mouseArea2
                    objectName: "mouseArea2"
                    anchors.fill: parent
                }
            }
            Text {
                id: noMatchHint
                objectName: "noMatchHint"
                visible: input1.text !== "" && input2.text !== "" && input1.text !== input2.text
                text: qsTr("Service Codes stimmen nicht überein")
                color: "#ff0000"
                font.family: "Futura Bk BT"
                font.pixelSize: 18
            }
        }
    }
}
