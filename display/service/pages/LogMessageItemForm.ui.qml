import QtQuick 2.15

// One log line: date, level and the message wrapped at word boundaries; the
// row is as high as its message. Texts from centrald are plain text.
Rectangle {
    id: form

    property string date: "---"
    property string level: "unknown"
    property string message: "-"
    property bool isLast: false

    color: "#ffffff"
    height: messageText.implicitHeight

    Text {
        objectName: "dateText"
        x: 10
        y: 0
        text: form.date
        textFormat: Text.PlainText
        font.family: "Futura Bk BT"
        font.pixelSize: 16
    }
    Text {
        objectName: "levelText"
        x: 160
        y: 0
        text: form.level
        textFormat: Text.PlainText
        font.family: "Futura Bk BT"
        font.pixelSize: 16
    }
    Text {
        id: messageText
        objectName: "messageText"
        x: 230
        y: 0
        width: form.width - 240
        text: form.message
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.family: "Futura Bk BT"
        font.pixelSize: 16
    }
}
