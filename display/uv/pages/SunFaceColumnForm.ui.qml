import QtQuick 2.15

// The face tanner from level 1 up to its maximum.
LevelColumn {
    objectName: "face"
    text: qsTr("Sun Face")
    minValue: 1
    maxValue: sunshineHandler.faceLevelMax
    userValue: sunshineHandler.faceLevel
    imageUrl: "qrc:/icons/t73innen/sunface.svg"
}
