import QtQuick 2.15

// The Bluetooth members the network page edits.
QtObject {
    property int txPower: 3
    property string advertisementName: "Kabine 1"
}
