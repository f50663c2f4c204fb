import QtQuick 2.15

// The sun: its rays spring into place on every click; five clicks less than
// two seconds apart show the smiling sun for two seconds.
SideBarAnimatedImage {
    id: sun
    objectName: "sunshineImageAnimation"

    property int clicks: 0
    readonly property bool smiling: clicks >= 5

    function animate() {
        clicks++;
        image2animation.restart();
        smileTimer.restart();
    }

    animation: image2animation
    image1.visible: !smiling
    secretImage.visible: smiling
    secretImage.source: "qrc:/icons/sun_smiley_white.svg"
    secretImage.scale: 0.62
    secretImage.color: highContrastTint ? colorHandler.textActiveHC : colorHandler.textActive

    Timer {
        id: smileTimer
        interval: 2000
        onTriggered: sun.clicks = 0
    }
}
