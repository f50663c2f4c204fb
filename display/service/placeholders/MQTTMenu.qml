import QtQuick 2.15

// Stands in the MQTT panel's place.
Item {
    signal keyboardRequested(var callback, string text, int mode)
}
