import QtQuick 2.15

// Every control writes through the handler and shows what centrald reports;
// a stepper's minus stops at 0, its plus has no bound of its own.
// A combo's index follows the stored value only as long as its binding
// lives: the combo's own choice outlives a refused write, and a new model
// (the catalogue changes with the language) puts it on its first entry. The
// binding is set again after every choice and every new model.
PreselectionMenuForm {
    id: page

    function showStored(combo, shown) {
        combo.currentIndex = Qt.binding(shown);
    }

    function choose(combo, write, shown) {
        try {
            write(combo.currentIndex);
        } finally {
            showStored(combo, shown);
        }
    }

    function uvShown() { return page.uvIndex; }
    function audioShown() { return page.audioIndex; }
    function aquaShown() { return page.aquaIndex; }
    function defaultPanelShown() { return page.defaultPanelIndex; }

    uvCombo.onModelChanged: showStored(uvCombo, uvShown)
    audioCombo.onModelChanged: showStored(audioCombo, audioShown)
    aquaCombo.onModelChanged: showStored(aquaCombo, aquaShown)
    defaultPanelCombo.onModelChanged: showStored(defaultPanelCombo, defaultPanelShown)

    uvCombo.onActivated: choose(uvCombo, function (i) { preselectionHandler.uvPerformance = i + 1; }, uvShown)
    audioCombo.onActivated: choose(audioCombo, function (i) {
        if (i === 1)
            preselectionHandler.audioSourceStudio = true;
        else if (i === 2)
            preselectionHandler.audioSourceMp3 = true;
        else if (i === 3)
            preselectionHandler.audioSourceBluetooth = true;
        else
            preselectionHandler.audioSourceOff = true;
    }, audioShown)
    aquaCombo.onActivated: choose(aquaCombo, function (i) { preselectionHandler.aquaCool = i; }, aquaShown)
    defaultPanelCombo.onActivated: choose(defaultPanelCombo,
                                          function (i) { preselectionHandler.outdisplayDefaultPanel = i + 1; },
                                          defaultPanelShown)

    voiceSwitch.onClicked: preselectionHandler.voiceControl = !preselectionHandler.voiceControl
    airconSwitch.onClicked: preselectionHandler.aircon = !preselectionHandler.aircon
    aromaSwitch.onClicked: preselectionHandler.aroma = !preselectionHandler.aroma
    cleanHintSwitch.onClicked: preselectionHandler.posttanCleanHint = !preselectionHandler.posttanCleanHint

    bodyFanStepper.onMinusClicked: if (airHandler.bodyLevelPresel > 0) airHandler.bodyLevelPresel -= 1
    bodyFanStepper.onPlusClicked: airHandler.bodyLevelPresel += 1
    faceFanStepper.onMinusClicked: if (airHandler.faceLevelPresel > 0) airHandler.faceLevelPresel -= 1
    faceFanStepper.onPlusClicked: airHandler.faceLevelPresel += 1
    feetFanStepper.onMinusClicked: if (airHandler.feetLevelPresel > 0) airHandler.feetLevelPresel -= 1
    feetFanStepper.onPlusClicked: airHandler.feetLevelPresel += 1
    runOnStepper.onMinusClicked: if (preselectionHandler.postTanningDuration > 0) preselectionHandler.postTanningDuration -= 1
    runOnStepper.onPlusClicked: preselectionHandler.postTanningDuration += 1
    runOnLevelStepper.onMinusClicked: if (preselectionHandler.postTanningFanLevel > 0) preselectionHandler.postTanningFanLevel -= 1
    runOnLevelStepper.onPlusClicked: preselectionHandler.postTanningFanLevel += 1
}
