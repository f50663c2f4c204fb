import QtQuick 2.15

// One file on the USB stick: divider, file icon, name and two add buttons.
Item {
    id: form

    property string filename

    property alias startAddButton: startArea
    property alias endAddButton: endArea

    implicitWidth: 600
    implicitHeight: 64

    Rectangle {
        id: divider
        objectName: "divider"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: "#808080"
    }

    Image {
        id: fileIcon
        objectName: "fileIcon"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        fillMode: Image.PreserveAspectFit
        source: "qrc:/icons/servicemenu/video_deaktiv.svg"
    }

    Text {
        id: caption
        objectName: "caption"
        anchors.left: fileIcon.right
        anchors.leftMargin: 16
        anchors.right: startImage.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        color: "#444748"
        font.pixelSize: 22
        text: form.filename
        textFormat: Text.PlainText
    }

    Image {
        id: startImage
        objectName: "startImage"
        anchors.right: endImage.left
        anchors.rightMargin: 48
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        fillMode: Image.PreserveAspectFit
        source: "qrc:/icons/servicemenu/plus_add.svg"
        MouseArea {
            id: startArea
            anchors.fill: parent
        }
    }

    Image {
        id: endImage
        objectName: "endImage"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        fillMode: Image.PreserveAspectFit
        source: "qrc:/icons/servicemenu/plus_add.svg"
        MouseArea {
            id: endArea
            anchors.fill: parent
        }
    }
}
