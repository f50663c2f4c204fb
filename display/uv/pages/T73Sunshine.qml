import QtQuick 2.15

// The booster's level goes to the body and then the face booster; a refused
// first write leaves the second unsent.
T73SunshineForm {
    solarAngle.onUserValueChanged: sunshineHandler.uvAdjustment = value
    booster.onLevelChosen: {
        sunshineHandler.boosterLevel = level;
        sunshineHandler.boosterLevelFace = level;
    }
}
