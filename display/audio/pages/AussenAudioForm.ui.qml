import QtQuick 2.15
import "Audio.js" as Audio

// An outer display's source tiles near the bottom: studio, MP3 (music and
// relax in its place while MP3 plays), Bluetooth and off.
Item {
    id: form

    property bool playVideo: false
    readonly property int source: audioHandler.source
    readonly property bool mp3Active: Audio.has(source, audioHandler.SOURCE_MP3)
    property alias studio: studio
    property alias mp3: mp3
    property alias musik: musik
    property alias relax: relax
    property alias bluetooth: bluetooth
    property alias off: off

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 120
        spacing: 30

        AudioTile {
            id: studio
            objectName: "studio"
            anchors.bottom: parent.bottom
            iconSource: "qrc:/icons/aussen/studio_aussen_white.svg"
            active: Audio.has(form.source, audioHandler.SOURCE_STUDIO)
            usable: audioHandler.studioSelectable
        }

        AudioTile {
            id: mp3
            objectName: "mp3"
            anchors.bottom: parent.bottom
            visible: !form.mp3Active
            iconSource: "qrc:/icons/aussen/mp4_aussen_white.svg"
            plainText: true
            usable: audioHandler.mp3Selectable
        }

        // As high as the other tiles, clear of the video above the row.
        Column {
            anchors.bottom: parent.bottom
            visible: form.mp3Active
            spacing: 10

            AudioTile {
                id: musik
                objectName: "musik"
                height: 55
                iconSource: ""
                active: Audio.has(form.source, audioHandler.SOURCE_MUSIC)
                usable: audioHandler.mp3Selectable
            }

            AudioTile {
                id: relax
                objectName: "relax"
                height: 55
                iconSource: ""
                active: Audio.has(form.source, audioHandler.SOURCE_RELAX)
                usable: audioHandler.mp3Selectable
            }
        }

        AudioTile {
            id: bluetooth
            objectName: "bluetooth"
            anchors.bottom: parent.bottom
            iconSource: "qrc:/icons/aussen/bluetooth_aussen_white.svg"
            active: Audio.has(form.source, audioHandler.SOURCE_BLUETOOTH)
            usable: Audio.bluetoothUsable(audioHandler, wlanMenuEventHandler)
        }

        AudioTile {
            id: off
            objectName: "off"
            anchors.bottom: parent.bottom
            active: form.source === 0
            usable: audioHandler.bluetoothSelectable || audioHandler.mp3Selectable || audioHandler.studioSelectable
        }
    }
}
