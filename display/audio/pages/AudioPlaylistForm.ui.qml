import QtQuick 2.15

// The MP3 playlists and the files of the USB stick to add to them.
ServicePanel {
    id: form

    property alias music: music
    property alias relax: relax
    property alias usbRows: usbRows

    caption: qsTr("Audio")

    ServiceSection {
        caption: qsTr("Musik")

        PlaylistBox {
            id: music
            objectName: "music"
            names: audioHandler.playlistMusic
            prefix: "playmusic-"
            hint: qsTr("Keine Dateien in Musik Playlist vorhanden. Voreinstellung wird verwendet.")
        }
    }

    ServiceSection {
        caption: qsTr("Relax")

        PlaylistBox {
            id: relax
            objectName: "relax"
            names: audioHandler.playlistRelax
            prefix: "playrelax-"
            hint: qsTr("Keine Dateien in Relax Playlist vorhanden. Voreinstellung wird verwendet.")
        }
    }

    ServiceSection {
        caption: qsTr("USB Dateiliste")

        Column {
            id: usb
            objectName: "usb"
            width: parent.width
            height: usbRows.count === 0 ? 60 : 185 + usbRows.count * 56

            Text {
                objectName: "usbHint"
                visible: usbRows.count === 0
                width: usb.width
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
                visible: usbRows.count > 0
                width: usb.width
                height: 60

                UsbCaption {
                    anchors.left: parent.left
                    text: qsTr("Datei hinzufügen")
                }

                UsbCaption {
                    // Above the left add button, 48 left of the right one.
                    anchors.horizontalCenter: parent.right
                    anchors.horizontalCenterOffset: -124
                    text: qsTr("Music")
                }

                UsbCaption {
                    anchors.horizontalCenter: parent.right
                    anchors.horizontalCenterOffset: -28
                    text: qsTr("Relax")
                }
            }

            Repeater {
                id: usbRows
                model: audioHandler.usbFileList.filter(function (name) { return name !== ""; })

                UsbFile {
                    objectName: "usbaudiofile-" + index
                    width: usb.width
                    height: 56
                    filename: modelData
                }
            }
        }
    }
}
