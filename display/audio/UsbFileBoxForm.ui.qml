import QtQuick 2.15

// The files of the USB stick with the captions of their two add buttons, or
// the hint to plug a stick in while there are none.
Column {
    id: form

    property var names: []
    property string rowPrefix
    property alias startCaption: startCaption.text
    property alias endCaption: endCaption.text
    // The box's height without files, and with files before their rows.
    property int emptyHeight: 60
    property int filledHeight: 185
    property alias rows: rows

    width: parent ? parent.width : 720
    height: rows.count === 0 ? emptyHeight : filledHeight + rows.count * 56

    Text {
        objectName: "usbHint"
        visible: rows.count === 0
        width: form.width
        height: 60
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font.family: "Futura Bk BT"
        font.pixelSize: 20
        color: "#444748"
        text: qsTr("USB-Stick einstecken, um neue Dateien hinzuzufügen.")
    }

    Item {
        objectName: "usbCaptions"
        visible: rows.count > 0
        width: form.width
        height: 60

        UsbCaption {
            anchors.left: parent.left
            text: qsTr("Datei hinzufügen")
        }

        UsbCaption {
            id: startCaption
            // Above the left add button, 48 left of the right one.
            anchors.horizontalCenter: parent.right
            anchors.horizontalCenterOffset: -124
        }

        UsbCaption {
            id: endCaption
            anchors.horizontalCenter: parent.right
            anchors.horizontalCenterOffset: -28
        }
    }

    Repeater {
        id: rows
        model: form.names.filter(function (name) { return name !== ""; })

        UsbFile {
            objectName: form.rowPrefix + index
            width: form.width
            height: 56
            filename: modelData
        }
    }
}
