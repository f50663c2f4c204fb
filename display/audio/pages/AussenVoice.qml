import QtQuick 2.15

AussenVoiceForm {
    on.text: qsTr("On")
    off.text: qsTr("Off")

    on.onClicked: audioHandler.voiceControlEnabled = true
    off.onClicked: audioHandler.voiceControlEnabled = false
}
