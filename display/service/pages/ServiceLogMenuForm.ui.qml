import QtQuick 2.15

// The user log, one row per record, in a white rounded frame.
Item {
    id: form

    property alias serviceLogListView: serviceLogListView
    property alias logModel: logModel

    Text {
        id: caption
        objectName: "caption"
        height: 50
        verticalAlignment: Text.AlignVCenter
        text: qsTr("System messages")
        color: "#fec900"
        font.family: "Futura Bk BT"
        font.pixelSize: 30
    }

    Rectangle {
        anchors.top: caption.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        radius: 10
        color: "#ffffff"

        ListView {
            id: serviceLogListView
            objectName: "serviceLogListView"
            anchors.fill: parent
            anchors.margins: 10
            clip: true
            model: ListModel {
                id: logModel
            }
            delegate: LogMessageItem {
                width: serviceLogListView.width
                date: dateString
                level: levelString
                message: messageString
                isLast: last
            }
        }
    }
}
