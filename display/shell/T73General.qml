import QtQuick 2.15

T73GeneralForm {
    id: panel

    solarAngle.onUserValueChanged: sunshineHandler.uvAdjustment = value
    sunFace.onLevelChosen: sunshineHandler.faceLevel = level
    sunFace.onLongPressed: sunshineHandler.faceLevel = 0
    beautyFace.onLevelChosen: sunshineHandler.boosterLevelFace = level
    beautyBody.onLevelChosen: sunshineHandler.boosterLevel = level
    air.onLevelChosen: airHandler.allLevel = level
    sprayArea.onClicked: aquaHandler.singleSprayCycle = true
}
