import QtQuick 2.15
import "Outlines.js" as Outlines

// One segment of a double button: a rectangle rounded on its outer side,
// with a centred, wrapped label. Touches count inside the fill only.
Item {
    id: segment

    property bool roundLeft: true
    property bool selected: false
    property bool highContrast: false
    property string text
    property alias touchArea: touchArea

    OutlineShape {
        id: outline
        anchors.fill: parent
        svgPath: Outlines.rect(inset, inset, width - inset, height - inset,
                               segment.roundLeft ? [10, 0, 0, 10] : [0, 10, 10, 0])
        fillColor: segment.selected
            ? (segment.highContrast ? colorHandler.baseActiveHC : colorHandler.baseActive)
            : (segment.highContrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive)
        strokeColor: segment.selected ? colorHandler.borderActiveHC : colorHandler.borderInactiveHC
        strokeWidth: segment.highContrast ? 3 : -1
    }

    Text {
        objectName: "label"
        anchors.fill: parent
        anchors.margins: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font.family: "Futura Bk BT"
        font.pixelSize: 24
        color: segment.selected
            ? (segment.highContrast ? colorHandler.textActiveHC : colorHandler.textActive)
            : (segment.highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive)
        text: segment.text

        ColorFade on color {}
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
        containmentMask: outline
    }
}
