import QtQuick 2.15
import QtQuick.Controls 2.15

// A service panel: its caption in the accent colour and below it a
// vertically scrolling column of sections, with a scroll bar only when the
// content is taller than the panel.
Item {
    id: form

    property alias caption: captionText.text
    property alias scrollArea: scrollArea
    default property alias sections: sectionColumn.data

    Text {
        id: captionText
        objectName: "caption"
        x: 0
        y: 0
        height: 50
        verticalAlignment: Text.AlignVCenter
        color: "#fec900"
        font.family: "Futura Bk BT"
        font.pixelSize: 30
    }

    Flickable {
        id: scrollArea
        objectName: "scrollArea"
        anchors.top: captionText.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: sectionColumn.height
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {
            objectName: "scrollBar"
            policy: scrollArea.contentHeight > scrollArea.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Column {
            id: sectionColumn
            width: scrollArea.width - 20
        }
    }
}
