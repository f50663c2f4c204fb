import QtQuick 2.15
import QtQuick.Shapes 1.15
import "Outlines.js" as Outlines

// A tile with its caption at the top and a round window in its lower part
// for the icon; exactly 172 pixels wide it is the large tile.
Item {
    id: form

    property string text
    property string iconSource
    property bool selected: false
    property bool highContrast: tanningHandler.tanning

    readonly property bool large: width === 172
    readonly property real tileWidth: large ? 172 : 136
    readonly property real windowRadius: large ? 64 : 51
    readonly property real windowX: large ? 86 : 68
    readonly property real windowY: large ? 154 : 148
    property alias touchArea: touchArea

    implicitWidth: 136
    implicitHeight: 236

    OutlineShape {
        id: tile
        objectName: "tile"
        width: form.tileWidth
        height: 236
        fillRule: ShapePath.OddEvenFill
        // the round window, inside the tile, is a hole under the odd-even fill
        svgPath: Outlines.rect(inset, inset, width - inset, height - inset, [10, 10, 10, 10]) + " "
                 + Outlines.circle(form.windowX, form.windowY, form.windowRadius)
        fillColor: form.selected
            ? (form.highContrast ? colorHandler.baseActiveHC : colorHandler.baseActive)
            : (form.highContrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive)
        strokeColor: form.selected ? colorHandler.borderActiveHC : colorHandler.borderInactiveHC
        strokeWidth: form.highContrast ? 3 : -1
    }

    Text {
        objectName: "caption"
        x: 5
        y: 30
        width: form.tileWidth - 10
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: "Futura Bk BT"
        font.pixelSize: 24
        color: form.selected
            ? (form.highContrast ? colorHandler.textActiveHC : colorHandler.textActive)
            : (form.highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive)
        text: form.text

        ColorFade on color {}
    }

    LumeImage {
        objectName: "icon"
        x: form.windowX - width / 2
        y: form.windowY - height / 2
        width: 70
        height: 70
        fillMode: Image.PreserveAspectFit
        source: form.iconSource
        color: form.highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive

        ColorFade on color {}
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
    }
}
