import QtQuick 2.15
import "Audio.js" as Audio

// The standing cabin's music panel: the clock, the source choice beside the
// track selection, volume and voice, and the title that plays.
Item {
    id: form

    readonly property int source: audioHandler.source
    readonly property bool mp3Active: Audio.has(source, audioHandler.SOURCE_MP3)
    property alias time: time
    property alias sourceCaption: sourceCaption
    property alias sourceChoice: sourceChoice
    property alias trackCaption: trackCaption
    property alias trackSelection: trackSelection
    property alias volumeCaption: volumeCaption
    property alias volume: volume
    property alias voiceCaption: voiceCaption
    property alias voice: voice
    property alias track: track

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 10
        spacing: 14

        Time {
            id: time
            anchors.horizontalCenter: parent.horizontalCenter
        }

        // Both columns side by side within the 450 pixels the side bar
        // leaves of the upright page.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20

            Column {
                spacing: 10

                CaptionLabel {
                    id: sourceCaption
                    width: 200
                    height: 60
                }

                ButtonChoice {
                    id: sourceChoice
                    objectName: "sourceChoice"
                    width: 200
                    height: 260
                    choices: form.mp3Active ? 4 : 3
                    icon1: "qrc:/icons/innen_hor/studio_innen_hor_white.svg"
                    icon2: form.mp3Active ? "qrc:/icons/innen_hor/musik_innen_hor_white.svg"
                                          : "qrc:/icons/innen_hor/mp4_innen_hor_white.svg"
                    icon3: form.mp3Active ? "qrc:/icons/innen_hor/relax_innen_hor_white.svg"
                                          : "qrc:/icons/innen_hor/bluetooth_innen_hor_white.svg"
                    icon4: "qrc:/icons/innen_hor/bluetooth_innen_hor_white.svg"
                    choice1Enabled: audioHandler.studioSelectable
                    choice2Enabled: audioHandler.mp3Selectable
                    choice3Enabled: form.mp3Active || audioHandler.bluetoothSelectable
                    choice4Enabled: audioHandler.bluetoothSelectable
                    state: Audio.has(form.source, audioHandler.SOURCE_STUDIO) ? "selected1"
                         : Audio.has(form.source, audioHandler.SOURCE_BLUETOOTH) ? "selected3"
                         : form.mp3Active ? (Audio.has(form.source, audioHandler.SOURCE_RELAX) ? "selected3" : "selected2")
                         : "selected0"
                }
            }

            Column {
                spacing: 10

                CaptionLabel {
                    id: trackCaption
                    width: 220
                    height: 60
                }

                TrackSelection {
                    id: trackSelection
                    width: 220
                    height: 100
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 60

            Column {
                spacing: 10

                CaptionLabel {
                    id: volumeCaption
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
            width: form.width - 40
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.family: "Futura Bk BT"
            font.pixelSize: 24
            color: colorHandler.textInactive
            text: audioHandler.trackName
        }
    }
}
