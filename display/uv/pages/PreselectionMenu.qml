import QtQuick 2.15

// Every control writes through the handler and shows what centrald reports;
// a stepper's minus stops at 0, its plus has no bound of its own.
PreselectionMenuForm {
    uvCombo.onActivated: preselectionHandler.uvPerformance = index + 1
    audioCombo.onActivated: {
        if (index === 1)
            preselectionHandler.audioSourceStudio = true;
        else if (index === 2)
            preselectionHandler.audioSourceMp3 = true;
        else if (index === 3)
            preselectionHandler.audioSourceBluetooth = true;
        else
            preselectionHandler.audioSourceOff = true;
    }
    aquaCombo.onActivated: preselectionHandler.aquaCool = index
    defaultPanelCombo.onActivated: preselectionHandler.outdisplayDefaultPanel = index + 1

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
