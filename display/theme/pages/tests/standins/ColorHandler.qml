import QtQuick 2.15

// The twelve normal colour roles with their defaults, the two backlights and
// the hue conversions of the theme handler (Qt's own HSV model).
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
    property int backlightOut: 0
    property int backlightIn: 0

    property color scratch

    function colorFromHSV(hue, sat, val) {
        return Qt.hsva(hue / 360, sat / 255, val / 255, 1);
    }

    function colorToHSV(text) {
        scratch = text;
        var hue = scratch.hsvHue < 0 ? -1 : Math.round(scratch.hsvHue * 360) % 360;
        return [hue, Math.round(scratch.hsvSaturation * 255), Math.round(scratch.hsvValue * 255)];
    }
}
