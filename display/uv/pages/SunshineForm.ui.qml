import QtQuick 2.15

// The plain inner display's UV panel: programme, face booster and face
// tanner, each only where the cabin has it, over the clock.
Item {
    id: form

    readonly property int shownColumns: (sunshineHandler.daliTubesAvailable ? 1 : 0)
                                        + (sunshineHandler.gmAvailable !== 0 ? 1 : 0)
                                        + (sunshineHandler.daliFTAvailable ? 1 : 0)

    property alias intensityColumn: intensityColumn
    property alias booster: booster
    property alias face: face
    property alias time: time

    Row {
        id: columns
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 30
        spacing: form.shownColumns === 3 ? 47 : 120

        IntensityChoice {
            id: intensityColumn
            visible: sunshineHandler.daliTubesAvailable
            caption: qsTr("Intensität")
        }

        LevelColumn {
            id: booster
            objectName: "booster"
            visible: sunshineHandler.gmAvailable !== 0
            caption.opacity: sunshineHandler.gmAvailable === 0 ? 0.5 : 1
            ring.disabled: sunshineHandler.gmAvailable === 0
            text: qsTr("Glimora")
            minValue: 0
            maxValue: sunshineHandler.boosterLevelMax
            userValue: sunshineHandler.boosterLevel
            imageUrl: "qrc:/icons/innen_hor/glimora_innen_hor_white.svg"
        }

        LevelColumn {
            id: face
            objectName: "face"
            visible: sunshineHandler.daliFTAvailable
            text: qsTr("Sunshine")
            minValue: 1
            maxValue: sunshineHandler.faceLevelMax
            userValue: sunshineHandler.faceLevel
            imageUrl: "qrc:/icons/innen_hor/sunshine_innen_hor_white.svg"
        }
    }

    Time {
        id: time
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: columns.bottom
        anchors.topMargin: 40
    }
}
