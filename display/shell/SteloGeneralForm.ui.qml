import QtQuick 2.15

// The standing cabin's general panel: the clock, the intensity choice, air
// and volume, and the title that plays.
Item {
    id: form

    readonly property int intensity: sunshineHandler.intensity

    property alias time: time
    property alias intensityChoice: intensityChoice
    property alias air: air
    property alias volume: volume
    property alias trackName: trackName

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 30
        spacing: 25

        Time {
            id: time
            anchors.horizontalCenter: parent.horizontalCenter
        }

        CaptionLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 70
            text: qsTr("Intensität")
        }

        ButtonChoice {
            id: intensityChoice
            anchors.horizontalCenter: parent.horizontalCenter
            width: 250
            height: 250
            choices: 3
            captionChoice1: qsTr("Sensitiv")
            captionChoice2: qsTr("Medium")
            captionChoice3: qsTr("Intensiv")
            state: form.intensity >= 1 && form.intensity <= 3 ? "selected" + form.intensity : ""
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40

            LevelColumn {
                id: air
                text: qsTr("Air")
                minValue: 0
                maxValue: 10
                userValue: airHandler.bodyLevel
                imageUrl: "qrc:/icons/innen_hor/luft_innen_hor.svg"
            }

            LevelColumn {
                id: volume
                text: qsTr("Volume")
                minValue: 0
                maxValue: 10
                userValue: audioHandler.volume
                imageUrl: "qrc:/icons/innen_hor/musik_innen_hor.svg"
            }
        }

        Text {
            id: trackName
            width: form.width - 40
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
            font.family: "Futura Bk BT"
            font.pixelSize: 24
            color: tanningHandler.tanning ? colorHandler.textInactiveHC : colorHandler.textInactive
            text: audioHandler.trackName
        }
    }
}
