import QtQuick 2.15
import QtQuick.Shapes 1.15

// A ring on a line: the ring stands at `value` between the line's ends,
// 12 pixels in from either side.
MouseArea {
    id: form

    property real value: 0.5
    property bool highContrast: tanningHandler.tanning

    readonly property real ringX: 12 + value * (width - 24)
    readonly property color strokeColor: highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive

    implicitWidth: 240
    implicitHeight: 40
    acceptedButtons: Qt.LeftButton

    // At either end the ring reaches half its stroke (2 pixels) past the
    // item: the shape, and the layer that smooths it, reach as far, and
    // its paths are drawn 2 pixels further right.
    Shape {
        x: -2
        width: form.width + 4
        height: form.height
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            objectName: "leftLine"
            strokeColor: form.value > 0 ? form.strokeColor : "transparent"
            strokeWidth: 4
            capStyle: ShapePath.RoundCap
            startX: 14
            startY: form.height / 2
            PathLine { x: form.ringX - 10; y: form.height / 2 }
        }

        ShapePath {
            objectName: "ring"
            fillColor: "transparent"
            strokeColor: form.strokeColor
            strokeWidth: 4
            PathAngleArc {
                centerX: form.ringX + 2
                centerY: form.height / 2
                radiusX: 12
                radiusY: 12
                startAngle: 0
                sweepAngle: 360
            }
        }

        ShapePath {
            objectName: "rightLine"
            strokeColor: form.value < 1 ? form.strokeColor : "transparent"
            strokeWidth: 4
            capStyle: ShapePath.RoundCap
            startX: form.ringX + 14
            startY: form.height / 2
            PathLine { x: form.width - 10; y: form.height / 2 }
        }
    }
}
