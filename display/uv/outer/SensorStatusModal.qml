import QtQuick 2.15

// It closes only when centrald clears the result flag; a refused reset
// leaves the request standing.
SensorStatusModalForm {
    discardArea.onClicked: {
        tanningHandler.sensorResetMeasurement();
        tanningHandler.sensorRequest = false;
    }
}
