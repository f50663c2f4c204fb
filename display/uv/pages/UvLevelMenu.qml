import QtQuick 2.15

// Every control writes through its handler and shows what centrald reports;
// a stepper's minus stops at 0, its plus has no bound of its own.
UvLevelMenuForm {
    tubeStepper.onMinusClicked: if (tanningHandler.tubeUvLevel > 0) tanningHandler.tubeUvLevel -= 1
    tubeStepper.onPlusClicked: tanningHandler.tubeUvLevel += 1
    faceStepper.onMinusClicked: if (tanningHandler.ftUvLevel > 0) tanningHandler.ftUvLevel -= 1
    faceStepper.onPlusClicked: tanningHandler.ftUvLevel += 1
    maxTimeStepper.onMinusClicked: if (tanningHandler.maxTanningTime > 0) tanningHandler.maxTanningTime -= 1
    maxTimeStepper.onPlusClicked: tanningHandler.maxTanningTime += 1
    sensorTimeStepper.onMinusClicked: if (tanningHandler.sensorTanningTime > 0) tanningHandler.sensorTanningTime -= 1
    sensorTimeStepper.onPlusClicked: tanningHandler.sensorTanningTime += 1
    headlightSwitch.onClicked: sunshineHandler.redHeadlightSelectable = !sunshineHandler.redHeadlightSelectable
    hsiSwitch.onClicked: tanningHandler.sensorHSIValidate = !tanningHandler.sensorHSIValidate
    demoSwitch.onClicked: tanningHandler.sensorDemoMode = !tanningHandler.sensorDemoMode
    rgbSwitch.onClicked: tanningHandler.sensorShowRGB = !tanningHandler.sensorShowRGB
}
