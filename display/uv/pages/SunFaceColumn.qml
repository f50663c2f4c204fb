import QtQuick 2.15

// Held minus switches the face tanner off; a step to 0 does not.
SunFaceColumnForm {
    onLevelChosen: sunshineHandler.faceLevel = level
    onLongPressed: sunshineHandler.faceLevel = 0
}
