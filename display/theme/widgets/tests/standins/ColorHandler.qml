import QtQuick 2.15

// The colour roles of the theme handler with their defaults.
QtObject {
    property color bgGradient1: "#c8e7e2"
    property color bgGradient2: "#8ebab9"
    property color baseInactive: "#ffffff"
    property color baseActive: "#fec900"
    property color textInactive: "#444749"
    property color textActive: "#444749"
    property color borderInactive: "#ffffff"
    property color borderActive: "#fec900"
    property color sidebar: "#ffffff"
    property color sidebarDiv: "#99b9b3"
    property color caption: "#fec900"
    property color indication: "#fec900"
    property color bgGradient1HC: "#ffffff"
    property color bgGradient2HC: "#ffffff"
    property color baseInactiveHC: "#ffffff"
    property color baseActiveHC: "#000000"
    property color textInactiveHC: "#000000"
    property color textActiveHC: "#ffffff"
    property color borderInactiveHC: "#000000"
    property color borderActiveHC: "#000000"
    property color sidebarHC: "#aaaaaa"
    property color sidebarDivHC: "#ffffff"
    property color captionHC: "#ffffff"
    property color indicationHC: "#000000"
}
