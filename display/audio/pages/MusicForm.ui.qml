import QtQuick 2.15
import "Audio.js" as Audio

// The plain inner display's music panel: track, volume and voice side by
// side, the title, and the sources with music and relax under MP3.
Item {
    id: form

    readonly property int source: audioHandler.source
    readonly property bool mp3Active: Audio.has(source, audioHandler.SOURCE_MP3)
    property alias trackCaption: trackCaption
    property alias trackSelection: trackSelection
    property alias volumeCaption: volumeCaption
    property alias volume: volume
    property alias voiceCaption: voiceCaption
    property alias voice: voice
    property alias track: track
    property alias mp3: mp3
    property alias studio: studio
    property alias bluetooth: bluetooth
    property alias musik: musik
    property alias relax: relax
    property alias bracket: bracket

    Row {
        id: controls
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        spacing: 30

        Column {
            spacing: 10

            CaptionLabel {
                id: trackCaption
                objectName: "trackCaption"
                width: 260
                height: 60
                text: Audio.has(form.source, audioHandler.SOURCE_STUDIO)
                      ? (audioHandler.bcdPulseSelect === 2 ? qsTr("Station") : qsTr("Kanal"))
                      : qsTr("Track")
            }

            TrackSelection {
                id: trackSelection
                width: 260
                height: 110
            }
        }

        Column {
            spacing: 10

            CaptionLabel {
                id: volumeCaption
                objectName: "volumeCaption"
                width: 130
                height: 60
            }

            LevelSelection {
                id: volume
                objectName: "volume"
                width: 130
                height: 216
                minValue: 0
                maxValue: 10
                userValue: audioHandler.volume
                imageUrl: "qrc:/icons/innen_hor/volume_innen_hor_white.svg"
            }
        }

        Column {
            spacing: 10

            CaptionLabel {
                id: voiceCaption
                opacity: audioHandler.voiceSelectable ? 1 : 0.5
                objectName: "voiceCaption"
                width: 130
                height: 60
            }

            OnOffSelection {
                id: voice
                objectName: "voice"
                width: 130
                height: 216
                value: audioHandler.voiceControlEnabled
                disabled: !audioHandler.voiceSelectable
                imageUrl: "qrc:/icons/innen_hor/voice_innen_hor_white.svg"
            }
        }
    }

    Text {
        id: track
        objectName: "track"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        y: 310
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.family: "Futura Bk BT"
        font.pixelSize: 26
        color: colorHandler.textInactive
        text: audioHandler.trackName
    }

    Row {
        id: sources
        anchors.horizontalCenter: parent.horizontalCenter
        y: 360
        spacing: 30

        Column {
            spacing: 14

            IconButton {
                id: mp3
                objectName: "mp3"
                width: 280
                height: 60
                state: Audio.state(form.mp3Active)
                disabled: !audioHandler.mp3Selectable
            }

            // The choices lie over the bracket, not in it: each is dimmed
            // by its own rule only.
            Item {
                width: 280
                height: 84

                SourceBracket {
                    id: bracket
                    objectName: "bracket"
                    anchors.fill: parent
                    opacity: form.mp3Active ? 1 : 0.5
                }

                Row {
                    anchors.centerIn: parent
                    spacing: 12

                    IconButton {
                        id: musik
                        objectName: "musik"
                        width: 124
                        height: 60
                        state: Audio.state(Audio.has(form.source, audioHandler.SOURCE_MUSIC))
                        disabled: !(form.mp3Active && audioHandler.mp3Selectable)
                    }

                    IconButton {
                        id: relax
                        objectName: "relax"
                        width: 124
                        height: 60
                        state: Audio.state(Audio.has(form.source, audioHandler.SOURCE_RELAX))
                        disabled: !(form.mp3Active && audioHandler.mp3Selectable)
                    }
                }
            }
        }

        IconButton {
            id: studio
            objectName: "studio"
            width: 160
            height: 60
            state: Audio.state(Audio.has(form.source, audioHandler.SOURCE_STUDIO))
            disabled: !audioHandler.studioSelectable
        }

        IconButton {
            id: bluetooth
            objectName: "bluetooth"
            width: 160
            height: 60
            state: Audio.state(Audio.has(form.source, audioHandler.SOURCE_BLUETOOTH))
            disabled: !Audio.bluetoothUsable(audioHandler, wlanMenuEventHandler)
        }
    }
}
