import QtQuick 2.15
import "SignalIcon.js" as SignalIcon

// One network of the list: its name, cut off at the right when too long,
// and its signal picture at a fixed place; a line above all but the first.
Item {
    id: form

    property string name
    property int signal: 0
    property int security: 0
    property bool first: false
    property int number: 0
    property string signalIcon: SignalIcon.of(signal)
    property alias touchArea: touchArea

    objectName: "network" + number
    width: parent ? parent.width : 720
    height: 60

    Rectangle {
        objectName: "divider"
        width: parent.width
        height: 1
        visible: !form.first
        color: "#aaaaaa"
    }
    Text {
        objectName: "networkName"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 120
        elide: Text.ElideRight
        text: form.name
        textFormat: Text.PlainText
        color: "#000000"
        font.family: "Futura Bk BT"
        font.pixelSize: 18
    }
    Image {
        objectName: "signalImage"
        x: parent.width - 80
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        sourceSize.width: 36
        sourceSize.height: 36
        source: form.signalIcon
    }
    MouseArea {
        id: touchArea
        anchors.fill: parent
    }
}
