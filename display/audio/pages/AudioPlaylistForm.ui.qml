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

        UsbFileBox {
            id: usbRows
            objectName: "usb"
            names: audioHandler.usbFileList
            rowPrefix: "usbaudiofile-"
            startCaption: qsTr("Music")
            endCaption: qsTr("Relax")
        }
    }
}
