import QtQuick 2.15

// The video playlists' service page: when they play, how long a picture
// stays, the two playlists and the files of the USB stick to add to them.
ServicePanel {
    id: form

    property alias playOnStartSwitch: playOnStartSwitch
    property alias playOnEndSwitch: playOnEndSwitch
    property alias picSecondsStartRow: picSecondsStartRow
    property alias picSecondsEndRow: picSecondsEndRow
    property alias playlistStart: playlistStart
    property alias playlistEnd: playlistEnd
    property alias usbRows: usbRows

    caption: qsTr("Video")

    ServiceSection {
        ServiceRow {
            label: qsTr("Playlist vor der Besonnung")
            ServiceSwitch {
                id: playOnStartSwitch
                objectName: "playOnStart"
                checked: videoMenuHandler.playOnStart
            }
        }
        ServiceDivider {}
        ServiceRow {
            label: qsTr("Playlist nach der Besonnung")
            ServiceSwitch {
                id: playOnEndSwitch
                objectName: "playOnEnd"
                checked: videoMenuHandler.playOnEnd
            }
        }
    }

    ServiceSection {
        caption: qsTr("Bildzeit")

        StepperRow {
            id: picSecondsStartRow
            objectName: "picSecondsStart"
            label: qsTr("Vor der Besonnung")
            value: videoMenuHandler.picSecondsStart
            unit: qsTr("[s]")
        }
        ServiceDivider {}
        StepperRow {
            id: picSecondsEndRow
            objectName: "picSecondsEnd"
            label: qsTr("Nach der Besonnung")
            value: videoMenuHandler.picSecondsEnd
            unit: qsTr("[s]")
        }
    }

    ServiceSection {
        caption: qsTr("Playlist Start")

        PlaylistBox {
            id: playlistStart
            objectName: "playlistStart"
            names: videoMenuHandler.playlistStart
            prefix: "playstart-"
            builtInPrefix: "vyr"
        }
    }

    ServiceSection {
        caption: qsTr("Playlist Ende")

        PlaylistBox {
            id: playlistEnd
            objectName: "playlistEnd"
            names: videoMenuHandler.playlistEnd
            prefix: "playend-"
            builtInPrefix: "vyr"
        }
    }

    ServiceSection {
        caption: qsTr("Hochladen")

        UsbFileBox {
            id: usbRows
            objectName: "usb"
            names: videoMenuHandler.usbFileList
            rowPrefix: "usbfile-"
            emptyHeight: 180
            filledHeight: 180
            startCaption: qsTr("Start")
            endCaption: qsTr("Ende")
        }
    }
}
