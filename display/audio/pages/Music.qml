import QtQuick 2.15
import "Audio.js" as Audio

// Source taps write the source; a one-second hold on Bluetooth forgets the
// peer.
MusicForm {
    volumeCaption.text: qsTr("Volume")
    voiceCaption.text: qsTr("Voice")
    mp3.text: qsTr("MP3")
    studio.text: qsTr("Studio")
    bluetooth.text: qsTr("Bluetooth")
    musik.text: qsTr("Musik")
    relax.text: qsTr("Relax")

    mp3.onButtonClicked: audioHandler.source = Audio.MUSIC
    studio.onButtonClicked: audioHandler.source = Audio.STUDIO
    bluetooth.onButtonClicked: audioHandler.source = Audio.BLUETOOTH
    bluetooth.onButtonLongClicked: bluetoothHandler.disconnect()
    musik.onButtonClicked: audioHandler.source = Audio.MUSIC
    relax.onButtonClicked: audioHandler.source = Audio.RELAX
    volume.onLevelChanged: audioHandler.volume = level
    voice.onOnOffValueChanged: audioHandler.voiceControlEnabled = state
}
