import QtQuick 2.15

// The colour roles the UV controls draw with, each in a colour of its own.
QtObject {
    property color baseInactive: "#f0f0f0"
    property color baseInactiveHC: "#101010"
    property color textInactive: "#202020"
    property color textInactiveHC: "#e0e0e0"
    property color indication: "#ffc000"
    property color indicationHC: "#00c0ff"
    property color baseActive: "#ffd000"
    property color textActive: "#303030"
    property color borderInactive: "#ffffff"
    property color bgGradient1: "#c8e6e0"
}
