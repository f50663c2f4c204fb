import QtQuick 2.15

// A caption in the accent colour over a white rounded section; a hidden
// section takes no room in the column that holds it.
Column {
    id: form

    property alias caption: captionText.text
    default property alias rows: body.data

    width: parent ? parent.width : 760
    spacing: 4

    Text {
        id: captionText
        objectName: "sectionCaption"
        visible: text !== ""
        height: 44
        verticalAlignment: Text.AlignBottom
        color: "#fec900"
        font.family: "Futura Bk BT"
        font.pixelSize: 22
    }

    Rectangle {
        width: form.width
        height: body.height + 10
        radius: 10
        color: "#ffffff"

        Column {
            id: body
            x: 20
            y: 5
            width: parent.width - 40
        }
    }
}
