import QtQuick 2.15

// What a programme of the wheel does, with the choice to take it.
Rectangle {
    id: form

    property string caption
    property string text

    property alias backArea: backArea
    property alias selectArea: selectArea

    color: colorHandler.baseInactive
    border.width: 2
    border.color: colorHandler.textInactive
    radius: 10

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        width: 90
        height: 2
        color: colorHandler.textInactive
    }

    LumeImage {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        width: 50
        height: 50
        source: "qrc:/icons/t73innen/select_white.svg"
        color: colorHandler.textInactive
    }

    Text {
        objectName: "infoCaption"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 45
        font.family: "Futura Bk BT"
        font.pixelSize: 36
        color: colorHandler.textInactive
        textFormat: Text.PlainText
        text: form.caption
    }

    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 100
        anchors.rightMargin: 100
        anchors.topMargin: 100
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: "Futura Bk BT"
        font.pixelSize: 20
        color: colorHandler.textInactive
        textFormat: Text.PlainText
        text: form.text
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        spacing: 40

        GreyButton {
            objectName: "infoBack"
            text: qsTr("Back")

            MouseArea {
                id: backArea
                anchors.fill: parent
            }
        }

        GreyButton {
            objectName: "infoSelect"
            text: qsTr("Select")

            MouseArea {
                id: selectArea
                anchors.fill: parent
            }
        }
    }
}
