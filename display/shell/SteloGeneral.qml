import QtQuick 2.15

SteloGeneralForm {
    // 0 is a tap on the programme already chosen: nothing to write.
    intensityChoice.onChoiceClicked: {
        if (num !== 0)
            sunshineHandler.intensity = num;
    }
    air.onLevelChosen: airHandler.bodyLevel = level
    volume.onLevelChosen: audioHandler.volume = level
}
