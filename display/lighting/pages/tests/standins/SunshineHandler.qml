import QtQuick 2.15

// The face-booster member of the sunshine handler.
QtObject {
    property int gmAvailable: 1
}
