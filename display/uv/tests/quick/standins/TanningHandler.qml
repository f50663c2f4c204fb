import QtQuick 2.15

// The session state the UV controls read.
QtObject {
    property bool tanning: false
}
