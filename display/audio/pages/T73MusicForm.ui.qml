import QtQuick 2.15
import "Audio.js" as Audio

// The T73 inner displays' music panel: the sources, music and relax beside
// MP3, voice guidance at the right and the music strip at the bottom.
Item {
    id: form

    readonly property int source: audioHandler.source
    readonly property bool mp3Active: Audio.has(source, audioHandler.SOURCE_MP3)
    readonly property bool webradio: audioHandler.bcdPulseSelect === audioHandler.STUDIOMODE_WEBRADIO
    readonly property real tileOpacity: audioHandler.mp3Selectable && mp3Active ? 1 : 0.5
    property alias studio: studio
    property alias mp3: mp3
    property alias bluetooth: bluetooth
    property alias off: off
    property alias musik: musik
    property alias relax: relax
    property alias bracket: bracket
    property alias voiceCaption: voiceCaption
    property alias voice: voice
    property alias musicControls: musicControls

    Row {
        id: topRow
        x: 40
        y: 40
        spacing: 30

        BigIconButton {
            id: studio
            objectName: "studio"
            iconSourcePath: form.webradio ? "qrc:/icons/t73innen/webradio.svg" : "qrc:/icons/t73innen/studio.svg"
            state: Audio.state(Audio.has(form.source, audioHandler.SOURCE_STUDIO))
            disabled: !audioHandler.studioSelectable
        }

        BigIconButton {
            id: bluetooth
            objectName: "bluetooth"
            iconSourcePath: "qrc:/icons/t73innen/bluetooth.svg"
            state: Audio.state(Audio.has(form.source, audioHandler.SOURCE_BLUETOOTH))
            disabled: !Audio.bluetoothUsable(audioHandler, wlanMenuEventHandler)
        }

        BigIconButton {
            id: off
            objectName: "off"
            state: Audio.state(form.source === 0)
        }
    }

    Row {
        x: 40
        anchors.top: topRow.bottom
        anchors.topMargin: 40
        spacing: 30

        BigIconButton {
            id: mp3
            objectName: "mp3"
            anchors.verticalCenter: parent.verticalCenter
            iconSourcePath: "qrc:/icons/t73innen/mp3.svg"
            state: Audio.state(form.mp3Active)
            disabled: !audioHandler.mp3Selectable
        }

        SourceBracket {
            id: bracket
            objectName: "bracket"
            width: 320
            height: 170
            opacity: form.tileOpacity

            Row {
                anchors.centerIn: parent
                spacing: 10

                AudioTile {
                    id: musik
                    objectName: "musik"
                    width: 140
                    height: 140
                    iconSource: "qrc:/icons/aussen/musik_aussen_white.svg"
                    active: Audio.has(form.source, audioHandler.SOURCE_MUSIC)
                    usable: audioHandler.mp3Selectable
                    opacity: 1
                }

                AudioTile {
                    id: relax
                    objectName: "relax"
                    width: 140
                    height: 140
                    iconSource: "qrc:/icons/aussen/relax_aussen_white.svg"
                    active: Audio.has(form.source, audioHandler.SOURCE_RELAX)
                    usable: audioHandler.mp3Selectable
                    opacity: 1
                }
            }
        }
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: 40
        spacing: 10

        CaptionLabel {
            id: voiceCaption
            opacity: audioHandler.voiceSelectable ? 1 : 0.5
            objectName: "voiceCaption"
            width: 150
            height: 70
        }

        OnOffSelection {
            id: voice
            objectName: "voice"
            width: 150
            height: 250
            value: audioHandler.voiceControlEnabled
            disabled: !audioHandler.voiceSelectable
            imageUrl: "qrc:/icons/t73innen/voice.svg"
        }
    }

    MusicControls {
        id: musicControls
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 20
        height: 130
    }
}
