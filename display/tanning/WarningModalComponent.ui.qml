import QtQuick 2.15

// The pending item of centrald over the whole page: a veil that takes every
// touch, and in its centre the box with icon, caption, message and up to two
// answer buttons.
Item {
    id: form

    property bool highContrast: false
    property alias iconSource: icon.source
    property alias caption: caption.text
    property alias message: message.text
    property alias veil: veil
    property alias button1: button1
    property alias button2: button2

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: 0.2
    }

    MouseArea {
        id: veil
        anchors.fill: parent
    }

    Rectangle {
        id: box
        objectName: "warningBox"
        width: 600
        height: 350
        anchors.centerIn: parent
        radius: 10
        color: "#ffffff"
        border.width: 5
        border.color: form.highContrast ? "#000000" : "#fec900"

        Image {
            id: icon
            objectName: "warningIcon"
            x: 25
            y: 25
            width: 100
            height: 100
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            source: "qrc:/icons/common/dialog-warning.svg"
        }

        Text {
            id: caption
            objectName: "warningCaption"
            anchors.left: icon.right
            anchors.leftMargin: 25
            anchors.right: parent.right
            anchors.rightMargin: 25
            anchors.top: icon.top
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: "Futura Bk BT"
            font.pixelSize: 36
            color: "#000000"
            text: qsTr("FEHLER")
        }

        Text {
            id: message
            objectName: "warningMessage"
            anchors.left: caption.left
            anchors.right: caption.right
            anchors.top: caption.bottom
            anchors.topMargin: 15
            anchors.bottom: button1.top
            anchors.bottomMargin: 15
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            font.family: "Futura Bk BT"
            font.pixelSize: 27
            color: "#000000"
            text: qsTr("Allgemeiner Fehler")
        }

        // One button centred; two stand 110 pixels left and right of the centre.
        WarningModalButtonForm {
            id: button1
            objectName: "warningButton1"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: button2.visible ? -110 : 0
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 25
            highContrast: form.highContrast
        }

        WarningModalButtonForm {
            id: button2
            objectName: "warningButton2"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 110
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 25
            highContrast: form.highContrast
        }
    }
}
