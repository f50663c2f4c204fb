import QtQuick 2.15

// The properties menu's quick settings: switches that show the handler's
// value and write its opposite, the held tests, the skin-sensor check and
// the device line.
PropertiesControlsForm {
    id: controls

    // Hours left of the last sensor check's validity, to the nearest hour.
    readonly property int sensorHoursLeft: Math.round(
        (tanningHandler.sensorCheckTs + tanningHandler.sensorCheckTsThreshold - dateTimeHandler.epochSecs) / 3600)
    readonly property bool sensorCheckValid: sensorHoursLeft >= 0 && tanningHandler.sensorCheckStatusResult

    small: videoMenuHandler.available === videoMenuHandler.DISPLAY_STELO

    decoSwitch.checked: dekoLightHandler.decolightStatus
    decoSwitch.onClicked: dekoLightHandler.decolightStatus = !dekoLightHandler.decolightStatus

    aquaRow.opacity: aquaHandler.available !== 0 ? 1.0 : 0.5
    aquaButton.enabled: aquaHandler.available !== 0
    aquaButton.onActivated: aquaHandler.startTestCycle()

    standbySwitch.checked: audioHandler.standbyMusic
    standbySwitch.onClicked: audioHandler.standbyMusic = !audioHandler.standbyMusic

    sensorRow.visible: tanningHandler.sensorAvailable
    sensorButton.onActivated: tanningHandler.sensorCheckStatus()
    sensorIndicator.color: sensorCheckValid ? "#00ff00" : "#ff0000"
    sensorLabel.text: sensorCheckValid ? qsTr("Prüfung Hautsensor (in %1h)").arg(sensorHoursLeft)
                                       : qsTr("Prüfung Hautsensor (erforderlich)")

    deviceInfo.text: qsTr("Seriennummer %1,  Variante %2 / %3").arg(serviceHandler.serial)
        .arg(serviceHandler.vCode.substring(0, 3)).arg(serviceHandler.vCode.substring(4, 6))
}
