import QtQuick 2.15
import "Audio.js" as Audio

// With MP3 playing the choice offers music and relax, Bluetooth moving to
// the fourth place; a tap on the selected choice (0) turns the audio off.
SteloMusicForm {
    sourceCaption.text: qsTr("Quelle")
    trackCaption.text: qsTr("Track")
    volumeCaption.text: qsTr("Volume")
    voiceCaption.text: qsTr("Voice")
    sourceChoice.captionChoice1: qsTr("Studio")
    sourceChoice.captionChoice2: mp3Active ? qsTr("Musik") : qsTr("MP3")
    sourceChoice.captionChoice3: mp3Active ? qsTr("Relax") : qsTr("Bluetooth")
    sourceChoice.captionChoice4: qsTr("Bluetooth")

    sourceChoice.onChoiceClicked: {
        const fourShown = sourceChoice.choices === 4;
        const sources = [Audio.OFF, Audio.STUDIO, Audio.MUSIC, fourShown ? Audio.RELAX : Audio.BLUETOOTH,
                         Audio.BLUETOOTH];
        audioHandler.source = num >= 1 && num <= 4 ? sources[num] : Audio.OFF;
    }
    sourceChoice.onChoiceLongClicked: {
        if (num === (mp3Active ? 4 : 3))
            bluetoothHandler.disconnect();
    }
    volume.onLevelChanged: audioHandler.volume = level
    voice.onOnOffValueChanged: audioHandler.voiceControlEnabled = state
}
