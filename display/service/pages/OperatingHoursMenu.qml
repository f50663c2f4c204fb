import QtQuick 2.15

// Hours are typed on the numeric keyboard and written when they differ;
// a reset needs its button held for two seconds.
OperatingHoursMenuForm {
    id: panel

    signal keyboardRequested(var callback, string text, int mode)

    // The entry as a whole number; an entry without one writes nothing.
    function enteredHours(text) {
        var hours = parseInt(text, 10);
        return isNaN(hours) || hours < 0 ? -1 : hours;
    }

    function tubeCallback(text) {
        var hours = enteredHours(text);
        if (hours >= 0 && hours !== operatingHoursHandler.tubeHours)
            operatingHoursHandler.tubeHours = hours;
    }

    function faceCallback(text) {
        var hours = enteredHours(text);
        if (hours >= 0 && hours !== operatingHoursHandler.faceTubeHours)
            operatingHoursHandler.faceTubeHours = hours;
    }

    Timer {
        id: tubeResetTimer
        objectName: "tubeResetTimer"
        interval: 2000
        onTriggered: operatingHoursHandler.tubeHours = 0
    }
    Timer {
        id: faceResetTimer
        objectName: "faceResetTimer"
        interval: 2000
        onTriggered: operatingHoursHandler.faceTubeHours = 0
    }

    tubeField.onClicked: keyboardRequested(tubeCallback, operatingHoursHandler.tubeHours.toString(), 1)
    faceField.onClicked: keyboardRequested(faceCallback, operatingHoursHandler.faceTubeHours.toString(), 1)
    tubeResetButton.onPressed: tubeResetTimer.restart()
    tubeResetButton.onReleased: tubeResetTimer.stop()
    faceResetButton.onPressed: faceResetTimer.restart()
    faceResetButton.onReleased: faceResetTimer.stop()

    Connections {
        target: serviceMenu
        function onResetMenuSelection(id) {
            panel.tubeField.input.focus = false;
            panel.faceField.input.focus = false;
        }
    }
}
