import QtQuick 2.15

// Every control writes through its handler and shows what centrald reports.
UvLevelMenuForm {
    tubeStepper.onStepped: tanningHandler.tubeUvLevel = value
    faceStepper.onStepped: tanningHandler.ftUvLevel = value
    maxTimeStepper.onStepped: tanningHandler.maxTanningTime = value
    sensorTimeStepper.onStepped: tanningHandler.sensorTanningTime = value
    headlightSwitch.onClicked: sunshineHandler.redHeadlightSelectable = !sunshineHandler.redHeadlightSelectable
    hsiSwitch.onClicked: tanningHandler.sensorHSIValidate = !tanningHandler.sensorHSIValidate
    demoSwitch.onClicked: tanningHandler.sensorDemoMode = !tanningHandler.sensorDemoMode
    rgbSwitch.onClicked: tanningHandler.sensorShowRGB = !tanningHandler.sensorShowRGB
}
