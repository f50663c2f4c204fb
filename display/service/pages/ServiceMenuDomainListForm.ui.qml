import QtQuick 2.15

// "Einstellungen" over the rounded list of domains.
Item {
    id: form

    property alias domainModel: domainModel
    property alias domainView: domainView
    property alias rebuildTimer: rebuildTimer

    implicitWidth: 400
    implicitHeight: 700

    Text {
        id: caption
        objectName: "listCaption"
        height: 50
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Einstellungen")
        color: "#fec900"
        font.family: "Futura Bk BT"
        font.pixelSize: 30
    }

    Rectangle {
        anchors.top: caption.bottom
        anchors.topMargin: 10
        width: form.width
        height: Math.min(domainView.contentHeight, form.height - caption.height - 10)
        radius: 10
        color: "#ffffff"
        clip: true

        ListView {
            id: domainView
            objectName: "domainView"
            anchors.fill: parent
            boundsBehavior: Flickable.StopAtBounds
            model: ListModel {
                id: domainModel
            }
        }
    }

    Timer {
        id: rebuildTimer
        interval: 600
    }
}
