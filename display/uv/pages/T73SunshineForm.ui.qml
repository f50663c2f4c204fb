import QtQuick 2.15

// The T73 inner display's UV panel: the solar angle, programme, booster,
// body and face levels, and the music strip.
Item {
    id: form


    property alias solarAngle: solarAngle
    property alias booster: booster
    property alias musicControls: musicControls

    SolarAngleControl {
        id: solarAngle
        objectName: "solarAngle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 800
        height: 200
        value: sunshineHandler.uvAdjustment
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 220
        spacing: 47

        IntensityChoice {
            visible: sunshineHandler.daliTubesAvailable
            caption: qsTr("Intensity")
        }

        LevelColumn {
            id: booster
            objectName: "booster"
            visible: sunshineHandler.gmAvailable !== 0
            ring.disabled: sunshineHandler.gmAvailable === 0
            text: qsTr("Beauty")
            minValue: 0
            maxValue: sunshineHandler.boosterLevelMax
            userValue: sunshineHandler.boosterLevel
            imageUrl: "qrc:/icons/t73innen/beauty.svg"
        }

        SunBodyColumn {
        }

        SunFaceColumn {
            visible: sunshineHandler.daliFTAvailable
        }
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
