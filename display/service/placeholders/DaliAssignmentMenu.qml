import QtQuick 2.15

// Stands in the DALI assignment page's place.
Item {
    property int tubeNumber
    signal closeRequested()
}
