import QtQuick 2.15

// A button that acts only after being held, with its hint beside it.
Item {
    id: form

    property bool small: false
    property alias mouseArea: mouseArea
    property alias button: button

    width: button.width + 10 + hint.width
    height: 50

    Rectangle {
        id: button
        objectName: "holdButtonFace"
        width: form.small ? 50 : 100
        height: parent.height
        radius: 10
        color: mouseArea.pressed ? "#444748" : "#fec900"

        Image {
            anchors.centerIn: parent
            width: 30
            height: 30
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/icons/servicemenu/haken_white.svg"
        }

        MouseArea {
            id: mouseArea
            anchors.fill: parent
        }
    }

    Text {
        id: hint
        anchors.left: button.right
        anchors.leftMargin: 10
        anchors.verticalCenter: button.verticalCenter
        width: form.small ? 70 : 140
        wrapMode: Text.WordWrap
        font.family: "Futura Bk BT"
        font.pointSize: form.small ? 12 : 14
        color: "#444748"
        text: qsTr("Zum Aktivieren 2s halten")
    }
}
