import QtQuick 2.15
import QtQuick.Shapes 1.15

// A filled and outlined outline given as an SVG path, for the controls that
// are no plain rounded rectangle. Touches count inside the fill only.
Shape {
    id: outline

    property string svgPath
    property color fillColor: "transparent"
    property color strokeColor: "transparent"
    property real strokeWidth: -1
    property alias fillRule: shapePath.fillRule
    // How far paths along the item's edge keep inside it: the layer cuts
    // off whatever is drawn outside, half of an outline on the edge.
    readonly property real inset: strokeWidth > 0 ? strokeWidth / 2 : 0

    containsMode: Shape.FillContains
    layer.enabled: true
    layer.samples: 4

    ColorFade on fillColor {}
    ColorFade on strokeColor {}

    ShapePath {
        id: shapePath
        fillColor: outline.fillColor
        strokeColor: outline.strokeColor
        strokeWidth: outline.strokeWidth
        PathSvg {
            path: outline.svgPath
        }
    }
}
