import QtQuick 2.15

// Acts on one tap (restart, factory reset, update); opens the keyboard for
// the X-code and, after thirteen taps on the computer-board version at
// level 3, for the hardware change code. Codes are never printed.
MiscServiceMenuForm {
    id: panel

    enum DaliUvTest {
        UVA_BODY = 0,
        UVA_FT = 1,
        UVB_BODY = 2,
        UVB_FT = 3
    }

    property int hwVersionClicks: 0

    signal keyboardRequested(var callback, string text, int mode)
    signal serviceCodeChangeRequested(int level)
    signal tubeFirmwareMenuRequested()

    function xCodeChangedCallback(code) {
        xCodeField.text = code;
    }

    function changeHwVersionCallback(code) {
        serviceHandler.hwChangeCode = code;
    }

    Timer {
        id: hwVersionChangeTimer
        interval: 10000
        onTriggered: panel.hwVersionClicks = 0
    }

    restartButton.onClicked: serviceHandler.systemRestart()
    factoryResetButton.onClicked: serviceHandler.systemResetFactoryDefaults()
    level1Button.onClicked: serviceCodeChangeRequested(1)
    level2Button.onClicked: serviceCodeChangeRequested(2)
    serviceModeSwitch.onClicked: serviceHandler.serviceMode = !serviceHandler.serviceMode
    serviceModeWithoutTanningSwitch.onClicked:
        serviceHandler.serviceModeWithoutTanning = !serviceHandler.serviceModeWithoutTanning
    xCodeField.onClicked: keyboardRequested(xCodeChangedCallback, "", 1)
    xCodeButton.onClicked: {
        serviceHandler.xcode = xCodeField.text;
        xCodeField.text = "";
    }
    usbInstallButton.onClicked: serviceHandler.installUsbUpdate()
    otaCheckButton.onClicked: serviceHandler.checkOtaUpdate()
    otaInstallButton.onClicked: serviceHandler.installOtaUpdate()
    tubeFirmwareButton.onClicked: tubeFirmwareMenuRequested()
    uvaBodyButton.onClicked: daliHandler.daliTestUv = MiscServiceMenu.UVA_BODY
    uvaFaceButton.onClicked: daliHandler.daliTestUv = MiscServiceMenu.UVA_FT
    uvbBodyButton.onClicked: daliHandler.daliTestUv = MiscServiceMenu.UVB_BODY
    uvbFaceButton.onClicked: daliHandler.daliTestUv = MiscServiceMenu.UVB_FT
    sensorButton.onClicked: tanningHandler.sensorCalibrate()
    logToUsbButton.onClicked: serviceHandler.writeLogToUsb()
    computerBoardArea.onClicked: {
        if (configMenuHandler.authLevel !== 3)
            return;
        hwVersionClicks++;
        if (hwVersionClicks === 13)
            keyboardRequested(changeHwVersionCallback, "", 0);
        else
            hwVersionChangeTimer.restart();
    }
}
