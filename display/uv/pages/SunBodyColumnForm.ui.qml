import QtQuick 2.15

// The body tubes on a scale of three, never off.
LevelColumn {
    objectName: "body"
    text: qsTr("Sun Body")
    minValue: 1
    maxValue: 3
    userValue: sunshineHandler.bodyLevel
    imageUrl: "qrc:/icons/t73innen/sunbody.svg"
}
