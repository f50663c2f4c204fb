import QtQuick 2.15

// The colour roles of the theme handler, each in a colour of its own (and
// none black, white or the dimming grey), so that a widget showing the
// wrong role shows the wrong colour.
QtObject {
    property color bgGradient1: "#c8e7e2"
    property color bgGradient2: "#8ebab9"
    property color baseInactive: "#f2e6d8"
    property color baseActive: "#fec900"
    property color textInactive: "#444749"
    property color textActive: "#6a1b9a"
    property color borderInactive: "#b0bec5"
    property color borderActive: "#e65100"
    property color sidebar: "#fffde7"
    property color sidebarDiv: "#99b9b3"
    property color caption: "#c62828"
    property color indication: "#2e7d32"
    property color bgGradient1HC: "#e3f2fd"
    property color bgGradient2HC: "#fce4ec"
    property color baseInactiveHC: "#d7ccc8"
    property color baseActiveHC: "#1a237e"
    property color textInactiveHC: "#263238"
    property color textActiveHC: "#fff176"
    property color borderInactiveHC: "#0d47a1"
    property color borderActiveHC: "#b71c1c"
    property color sidebarHC: "#9e9e9e"
    property color sidebarDivHC: "#f1f8e9"
    property color captionHC: "#00838f"
    property color indicationHC: "#4a148c"
}
