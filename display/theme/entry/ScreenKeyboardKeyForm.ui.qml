import QtQuick 2.15

// One key of the on-screen keyboards; dark while touched.
Rectangle {
    id: form

    property alias text: label
    property bool down: false
    property alias touchArea: touchArea

    width: 60
    height: 60
    radius: 5
    border.width: 1
    border.color: "#444748"
    color: down ? "#444748" : "#ffffff"

    Text {
        id: label
        anchors.fill: parent
        anchors.margins: 10
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: 8
        color: form.down ? "#ffffff" : "#444748"
        font.family: "Futura Bk BT"
        font.pointSize: 18
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
    }
}
