import QtQuick 2.15

// Every control writes through the handler and shows what centrald reports;
// a stepper's minus stops at 0, its plus has no bound of its own.
// A combo's own choice would outlive a refused write: its index is bound to
// the stored value again after every choice.
PreselectionMenuForm {
    id: page

    function choose(combo, write, shown) {
        try {
            write(combo.currentIndex);
        } finally {
            combo.currentIndex = Qt.binding(shown);
        }
    }

    uvCombo.onActivated: choose(uvCombo, function (i) { preselectionHandler.uvPerformance = i + 1; },
                                function () { return page.uvIndex; })
    audioCombo.onActivated: choose(audioCombo, function (i) {
        if (i === 1)
            preselectionHandler.audioSourceStudio = true;
        else if (i === 2)
            preselectionHandler.audioSourceMp3 = true;
        else if (i === 3)
            preselectionHandler.audioSourceBluetooth = true;
        else
            preselectionHandler.audioSourceOff = true;
    }, function () { return page.audioIndex; })
    aquaCombo.onActivated: choose(aquaCombo, function (i) { preselectionHandler.aquaCool = i; },
                                  function () { return page.aquaIndex; })
    defaultPanelCombo.onActivated: choose(defaultPanelCombo,
                                          function (i) { preselectionHandler.outdisplayDefaultPanel = i + 1; },
                                          function () { return page.defaultPanelIndex; })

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
