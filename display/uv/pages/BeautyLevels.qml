import QtQuick 2.15

BeautyLevelsForm {
    beautyFace.onLevelChosen: sunshineHandler.boosterLevelFace = level
    beautyBody.onLevelChosen: sunshineHandler.boosterLevel = level
}
