import QtQuick 2.15

// The face and body boosters of the light programmes side by side.
Row {
    property alias beautyFace: beautyFace
    property alias beautyBody: beautyBody

    spacing: 47

    LevelColumn {
        id: beautyFace
        objectName: "beautyFace"
        text: qsTr("Beauty Face")
        minValue: 0
        maxValue: sunshineHandler.boosterLevelMax
        userValue: sunshineHandler.boosterLevelFace
        imageUrl: "qrc:/icons/t73innen/beautyface_white.svg"
    }

    LevelColumn {
        id: beautyBody
        objectName: "beautyBody"
        text: qsTr("Beauty Body")
        minValue: 0
        maxValue: sunshineHandler.boosterLevelMax
        userValue: sunshineHandler.boosterLevel
        imageUrl: "qrc:/icons/t73innen/beauty.svg"
    }
}
