import QtQuick 2.15

// The session members of the tanning handler that the widgets and the
// music strip read.
QtObject {
    property bool tanning: false
    property bool prePostTanning: false
    property bool postTanning: false
    property int elapsedMin: 0
    property int elapsedSec: 0
}
