import QtQuick 2.15
import "Audio.js" as Audio

// Source taps write the source; a one-second hold on Bluetooth forgets the
// peer.
T73MusicForm {
    studio.text: webradio ? qsTr("Webradio") : qsTr("Studio")
    mp3.text: qsTr("MP3")
    bluetooth.text: qsTr("Bluetooth")
    off.text: qsTr("OFF")
    musik.text: qsTr("Musik")
    relax.text: qsTr("Relax")
    voiceCaption.text: qsTr("Voice")

    studio.onButtonClicked: audioHandler.source = Audio.STUDIO
    mp3.onButtonClicked: audioHandler.source = Audio.MUSIC
    musik.onClicked: audioHandler.source = Audio.MUSIC
    relax.onClicked: audioHandler.source = Audio.RELAX
    bluetooth.onButtonClicked: audioHandler.source = Audio.BLUETOOTH
    bluetooth.onButtonLongClicked: bluetoothHandler.disconnect()
    off.onButtonClicked: audioHandler.source = Audio.OFF
    voice.onOnOffValueChanged: audioHandler.voiceControlEnabled = state
}
