import QtQuick 2.15
import "Audio.js" as Audio

// Holding Bluetooth for a second forgets the peer; the release then chooses
// Bluetooth, before the second is over or after it.
AussenAudioForm {
    studio.text: qsTr("Studio")
    mp3.text: qsTr("MP3")
    musik.text: qsTr("Musik")
    relax.text: qsTr("Relax")
    bluetooth.text: qsTr("Bluetooth")
    off.text: qsTr("Off")

    Timer {
        id: bluetoothHold
        objectName: "bluetoothHold"
        interval: 1000
        onTriggered: bluetoothHandler.disconnect()
    }

    studio.onClicked: audioHandler.source = Audio.STUDIO
    mp3.onClicked: audioHandler.source = Audio.MUSIC
    musik.onClicked: audioHandler.source = Audio.MUSIC
    relax.onClicked: audioHandler.source = Audio.RELAX
    off.onClicked: audioHandler.source = Audio.OFF
    bluetooth.touchArea.onPressed: bluetoothHold.start()
    bluetooth.touchArea.onReleased: {
        bluetoothHold.stop();
        audioHandler.source = Audio.BLUETOOTH;
    }
    bluetooth.touchArea.onCanceled: bluetoothHold.stop()
}
