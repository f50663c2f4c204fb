import QtQuick 2.15

// An outer display's voice guidance: "On" and "Off" near the bottom.
Item {
    id: form

    property bool playVideo: false
    property alias on: on
    property alias off: off

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 120
        spacing: 30

        AudioTile {
            id: on
            objectName: "on"
            active: audioHandler.voiceControlEnabled
            usable: audioHandler.voiceSelectable
        }

        AudioTile {
            id: off
            objectName: "off"
            active: !audioHandler.voiceControlEnabled
            usable: audioHandler.voiceSelectable
        }
    }
}
