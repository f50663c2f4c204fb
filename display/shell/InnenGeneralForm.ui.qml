import QtQuick 2.15

// The plain inner display's general panel: the clock or session time over
// the volume, air and face-tanner levels.
Item {
    id: form

    readonly property bool sunshineShown: sunshineHandler.daliFTAvailable

    property alias time: time
    property alias volume: volume
    property alias air: air
    property alias sunshine: sunshine

    Time {
        id: time
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 30
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: time.bottom
        anchors.topMargin: 40
        spacing: form.sunshineShown ? 47 : 120

        LevelColumn {
            id: volume
            text: qsTr("Volume")
            minValue: 0
            maxValue: 10
            userValue: audioHandler.volume
            imageUrl: "qrc:/icons/innen_hor/musik_innen_hor.svg"
        }

        LevelColumn {
            id: air
            text: qsTr("Air")
            minValue: 0
            maxValue: 10
            userValue: Math.max(airHandler.bodyLevel, airHandler.faceLevel)
            imageUrl: "qrc:/icons/innen_hor/luft_innen_hor.svg"
        }

        LevelColumn {
            id: sunshine
            visible: form.sunshineShown
            text: qsTr("Sunshine")
            minValue: 1
            maxValue: sunshineHandler.faceLevelMax
            userValue: sunshineHandler.faceLevel
        }
    }
}
