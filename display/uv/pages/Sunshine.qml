import QtQuick 2.15

// The columns fade in one after the other when the panel is made.
SunshineForm {
    booster.onLevelChosen: sunshineHandler.boosterLevel = level
    face.onLevelChosen: sunshineHandler.faceLevel = level
    face.onLongPressed: sunshineHandler.faceLevel = 0

    NumberAnimation { target: intensityColumn; property: "opacity"; from: 0; to: 1; duration: 700; easing.type: Easing.InQuint; running: true }
    NumberAnimation { target: booster; property: "opacity"; from: 0; to: 1; duration: 850; easing.type: Easing.InQuint; running: true }
    NumberAnimation { target: face; property: "opacity"; from: 0; to: 1; duration: 1000; easing.type: Easing.InQuint; running: true }
}
