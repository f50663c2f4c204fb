import QtQuick 2.15

// The session members of the tanning handler that the widgets read.
QtObject {
    property bool tanning: false
    property int elapsedMin: 0
    property int elapsedSec: 0
}
