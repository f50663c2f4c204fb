import QtQuick 2.15

// One segment of a double button: a rectangle rounded on its outer side,
// with a centred, wrapped label. Touches count inside the fill only.
Item {
    id: segment

    property bool roundLeft: true
    property bool selected: false
    property bool highContrast: false
    property string text
    property alias touchArea: touchArea

    function path(w, h, roundLeft) {
        if (roundLeft)
            return "M 10 0 L " + w + " 0 L " + w + " " + h + " L 10 " + h + " A 10 10 0 0 1 0 " + (h - 10)
                 + " L 0 10 A 10 10 0 0 1 10 0 Z";
        return "M 0 0 L " + (w - 10) + " 0 A 10 10 0 0 1 " + w + " 10 L " + w + " " + (h - 10) + " A 10 10 0 0 1 "
             + (w - 10) + " " + h + " L 0 " + h + " Z";
    }

    OutlineShape {
        id: outline
        anchors.fill: parent
        svgPath: segment.path(segment.width, segment.height, segment.roundLeft)
        fillColor: segment.selected
            ? (segment.highContrast ? colorHandler.baseActiveHC : colorHandler.baseActive)
            : (segment.highContrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive)
        strokeColor: segment.selected ? colorHandler.borderActiveHC : colorHandler.borderInactiveHC
        strokeWidth: segment.highContrast ? 3 : -1

        Behavior on fillColor {
            ColorAnimation { duration: 200 }
        }
    }

    Text {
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
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
        containmentMask: outline
    }
}
