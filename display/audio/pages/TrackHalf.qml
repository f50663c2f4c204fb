import QtQuick 2.15

// One half of the track selection: the next picture, turned round on the
// left half, drawn active while pressed.
Rectangle {
    id: half

    property bool pressed: false
    property bool mirrored: false
    property bool highContrast: false

    radius: height / 2
    color: pressed ? (highContrast ? colorHandler.baseActiveHC : colorHandler.baseActive)
                   : (highContrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive)
    border.width: highContrast ? 3 : 0
    border.color: pressed ? (highContrast ? colorHandler.borderActiveHC : colorHandler.borderActive)
                          : (highContrast ? colorHandler.borderInactiveHC : colorHandler.borderInactive)

    LumeImage {
        objectName: "image"
        width: 40
        height: 40
        anchors.verticalCenter: parent.verticalCenter
        x: half.mirrored ? 16 : parent.width - width - 16
        rotation: half.mirrored ? 180 : 0
        fillMode: Image.PreserveAspectFit
        source: "qrc:/icons/innen_hor/next_innen_hor_white.svg"
        color: half.pressed ? (half.highContrast ? colorHandler.textActiveHC : colorHandler.textActive)
                            : (half.highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive)
    }
}
