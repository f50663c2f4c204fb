import QtQuick 2.15

InnenGeneralForm {
    volume.onLevelChosen: audioHandler.volume = level
    air.onLevelChosen: {
        airHandler.bodyLevel = level;
        airHandler.faceLevel = level;
        airHandler.feetLevel = level;
    }
    sunshine.onLevelChosen: sunshineHandler.faceLevel = level
    // Holding minus switches the face tanner off.
    sunshine.onLongPressed: sunshineHandler.faceLevel = 0
}
