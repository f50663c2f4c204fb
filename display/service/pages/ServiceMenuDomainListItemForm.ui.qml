import QtQuick 2.15

// One domain row: accent icon and black text on white, or white on the
// accent colour when selected; the first row is rounded at the top, the last
// at the bottom, and every row but the first has a thin line above it.
Item {
    id: form

    property bool isFirst: false
    property bool isLast: false
    property string iconImage
    property string domain
    property int domainId: -1
    property bool selected: false
    property alias touchArea: touchArea

    readonly property color accent: "#fec900"
    readonly property color foreground: !enabled ? "#aaaaaa" : selected ? "#ffffff" : "#000000"

    height: 50

    // Rounded where the list's frame is, square elsewhere.
    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        radius: 10
        color: form.selected ? form.accent : "#ffffff"

        Rectangle {
            visible: !form.isFirst
            width: parent.width
            height: parent.height / 2
            color: parent.color
        }
        Rectangle {
            visible: !form.isLast
            y: parent.height / 2
            width: parent.width
            height: parent.height / 2
            color: parent.color
        }
    }
    Rectangle {
        visible: !form.isFirst
        width: form.width
        height: 1
        color: "#cccccc"
    }
    LumeImage {
        id: icon
        objectName: "rowIcon"
        x: 15
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        source: form.iconImage
        color: !form.enabled ? "#aaaaaa" : form.selected ? "#ffffff" : form.accent
    }
    Text {
        objectName: "rowText"
        anchors.left: icon.right
        anchors.leftMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        text: form.domain
        color: form.foreground
        font.family: "Futura Bk BT"
        font.pixelSize: 20
    }
    MouseArea {
        id: touchArea
        anchors.fill: parent
    }
}
