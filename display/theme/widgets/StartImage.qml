import QtQuick 2.15

// The start button's icon: the circle in its own colours until a session
// runs, the lettering always tinted.
SideBarImage {
    imageUrl: "qrc:/icons/innen_hor/start_innen_hor_circle.svg"
    image1.overlayDisable: colorDisable || !tanningHandler.tanning
    image2.visible: true
    image2.source: "qrc:/icons/innen_hor/start_innen_hor_text.svg"
    image2.color: selected
        ? (tanningHandler.tanning ? colorHandler.textActiveHC : colorHandler.textActive)
        : (tanningHandler.tanning ? colorHandler.textInactiveHC : colorHandler.textInactive)
}
