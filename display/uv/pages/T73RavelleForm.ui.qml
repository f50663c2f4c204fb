import QtQuick 2.15

// The T73 light-care panel: the light programmes, the two boosters and the
// music strip.
Item {
    id: form

    property alias musicControls: musicControls

    LightProgrammeChoice {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
    }

    BeautyLevels {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        spacing: 188
    }

    MusicControls {
        id: musicControls
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: 838
        height: 150
    }
}
