import QtQuick 2.15

// Stands in the network status sub-panel's place.
Item {
    signal keyboardRequested(var callback, string text, int mode)
}
