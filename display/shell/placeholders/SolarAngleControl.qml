import QtQuick 2.15

// Stands in the solar-angle control's place: shows nothing, reports nothing.
Item {
    property real value: 1.0
    property bool switchContrast: true
    property bool highContrast: tanningHandler.tanning

    signal userValueChanged(real value)
}
