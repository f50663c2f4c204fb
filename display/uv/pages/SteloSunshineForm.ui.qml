import QtQuick 2.15

// The standing cabin's UV panel: programme, face booster on a scale of ten,
// the title that plays and the clock.
Item {
    id: form

    property alias booster: booster
    property alias trackName: trackName
    property alias time: time

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 20
        spacing: 15

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 47

            IntensityChoice {
                caption: qsTr("Intensität")
            }

            LevelColumn {
                id: booster
                objectName: "booster"
                caption.opacity: sunshineHandler.gmAvailable === 0 ? 0.5 : 1
                ring.disabled: sunshineHandler.gmAvailable === 0
                text: qsTr("Glimora")
                minValue: 0
                maxValue: 10
                userValue: sunshineHandler.boosterLevel
                imageUrl: "qrc:/icons/innen_hor/glimora_innen_hor_white.svg"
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

        Time {
            id: time
            anchors.horizontalCenter: parent.horizontalCenter
            width: 395
        }
    }
}
