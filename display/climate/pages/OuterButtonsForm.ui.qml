import QtQuick 2.15

// An outer display's panel: a row of buttons near the bottom, below the
// feature video.
Item {
    id: form

    property bool playVideo: false
    property alias buttons: buttons

    LevelButtonRow {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 120
        spacing: 30
    }
}
