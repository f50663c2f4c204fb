import QtQuick 2.15
import QtQuick.Shapes 1.15

// The outline that joins the water-mist column to the level buttons below
// the row; it spans the width of the panel. `aquaSelectOffset` places the
// mist column relative to the middle of the panel.
Shape {
    id: outline

    property point aquaSelectOffset: Qt.point(0, 0)
    readonly property real w: parent ? parent.width : 0
    readonly property real c: w / 2 + aquaSelectOffset.x

    anchors.fill: parent
    layer.enabled: true
    layer.samples: 4

    ShapePath {
        fillColor: "transparent"
        strokeWidth: 4
        strokeColor: tanningHandler.tanning ? "#000000" : "#ffffff"
        PathSvg {
            path: {
                var c = outline.c;
                var w = outline.w;
                return "M " + (c - 10) + " 0 A 5 5 0 0 0 " + (c - 15) + " 5 L " + (c - 15) + " 165 A 5 5 0 0 1 "
                        + (c - 20) + " 170 L 15 170 A 5 5 0 0 0 10 175 L 10 278 A 5 5 0 0 0 15 283 L " + (w - 15)
                        + " 283 A 5 5 0 0 0 " + (w - 10) + " 278 L " + (w - 10) + " 175 A 5 5 0 0 0 " + (w - 15)
                        + " 170 L " + (c + 192) + " 170 A 5 5 0 0 1 " + (c + 187) + " 165 L " + (c + 187)
                        + " 5 A 5 5 0 0 0 " + (c + 182) + " 0 L " + (c + 181) + " 0";
            }
        }
    }
}
