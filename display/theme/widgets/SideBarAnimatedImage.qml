import QtQuick 2.15

// A side-bar icon with a second, animated picture on top; the derived icons
// supply `animation` and their own animate().
SideBarImage {
    id: animatedImage

    property string animatedImageUrl
    property Animation animation

    image2.visible: true
    image2.source: animatedImageUrl
    image2.color: selected
        ? (tanningHandler.tanning ? colorHandler.textActiveHC : colorHandler.textActive)
        : (tanningHandler.tanning ? colorHandler.textInactiveHC : colorHandler.textInactive)
}
