import QtQuick 2.15

// One key of the service-code pad: a digit label or an icon.
Rectangle {
    id: form

    property int number: -1
    property string numberString
    property string numberIcon
    property string numberColor: "#000000"
    property string backgroundColor: "#ffffff"
    property bool down: false
    property alias touchArea: touchArea

    width: 90
    height: 60
    radius: 10
    border.color: "#aaaaaa"
    color: down ? "#aaaaaa" : backgroundColor

    Text {
        objectName: "label"
        anchors.centerIn: parent
        visible: form.numberString !== ""
        text: form.numberString
        textFormat: Text.PlainText
        color: form.numberColor
        font.family: "Futura Bk BT"
        font.pointSize: 32
        font.weight: Font.DemiBold
    }

    Image {
        objectName: "icon"
        anchors.fill: parent
        anchors.margins: 15
        visible: form.numberIcon !== ""
        source: form.numberIcon
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
    }
}
