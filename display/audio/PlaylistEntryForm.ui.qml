import QtQuick 2.15

// One playlist entry: divider, file icon, name, then up, down and delete.
Item {
    id: form

    property string filename
    property int num: 0
    property bool first: false
    property bool last: false
    property bool deletable: true

    property alias upButton: upArea
    property alias downButton: downArea
    property alias deleteButton: deleteArea

    implicitWidth: 600
    implicitHeight: 64

    Rectangle {
        id: divider
        objectName: "divider"
        visible: form.num > 0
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
        anchors.right: buttons.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        color: "#444748"
        font.pixelSize: 22
        text: form.filename
        textFormat: Text.PlainText
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16

        Image {
            id: upImage
            objectName: "upImage"
            visible: form.deletable && !form.first
            width: 40
            height: 40
            fillMode: Image.PreserveAspectFit
            source: "qrc:/icons/servicemenu/oben.svg"
            MouseArea {
                id: upArea
                anchors.fill: parent
            }
        }

        Image {
            id: downImage
            objectName: "downImage"
            visible: form.deletable && !form.last
            width: 40
            height: 40
            fillMode: Image.PreserveAspectFit
            source: "qrc:/icons/servicemenu/unten.svg"
            MouseArea {
                id: downArea
                anchors.fill: parent
            }
        }

        Image {
            id: deleteImage
            objectName: "deleteImage"
            visible: form.deletable
            width: 40
            height: 40
            fillMode: Image.PreserveAspectFit
            source: "qrc:/icons/servicemenu/korb.svg"
            MouseArea {
                id: deleteArea
                anchors.fill: parent
            }
        }
    }
}
