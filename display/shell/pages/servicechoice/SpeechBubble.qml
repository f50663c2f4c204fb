import QtQuick 2.15
import QtQuick.Shapes 1.15

// A rounded box whose lower edge points down at its middle, 10 pixels deep;
// the point lies below the item.
Shape {
    id: bubble

    property color fillColor: colorHandler.sidebar
    property color strokeColor: colorHandler.borderActive
    property real strokeWidth: 5
    readonly property real r: 10
    readonly property real point: 10

    ShapePath {
        fillColor: bubble.fillColor
        strokeColor: bubble.strokeColor
        strokeWidth: bubble.strokeWidth
        joinStyle: ShapePath.RoundJoin
        startX: bubble.r
        startY: 0
        PathLine { x: bubble.width - bubble.r; y: 0 }
        PathArc { x: bubble.width; y: bubble.r; radiusX: bubble.r; radiusY: bubble.r }
        PathLine { x: bubble.width; y: bubble.height - bubble.r }
        PathArc { x: bubble.width - bubble.r; y: bubble.height; radiusX: bubble.r; radiusY: bubble.r }
        PathLine { x: bubble.width / 2 + bubble.point; y: bubble.height }
        PathLine { x: bubble.width / 2; y: bubble.height + bubble.point }
        PathLine { x: bubble.width / 2 - bubble.point; y: bubble.height }
        PathLine { x: bubble.r; y: bubble.height }
        PathArc { x: 0; y: bubble.height - bubble.r; radiusX: bubble.r; radiusY: bubble.r }
        PathLine { x: 0; y: bubble.r }
        PathArc { x: bubble.r; y: 0; radiusX: bubble.r; radiusY: bubble.r }
    }
}
