import QtQuick 2.15

SteloSunshineForm {
    booster.onLevelChosen: sunshineHandler.boosterLevel = level
}
