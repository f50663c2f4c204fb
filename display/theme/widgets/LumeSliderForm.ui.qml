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

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            objectName: "leftLine"
            strokeColor: form.value > 0 ? form.strokeColor : "transparent"
            strokeWidth: 4
            capStyle: ShapePath.RoundCap
            startX: 12
            startY: form.height / 2
            PathLine { x: form.ringX - 12; y: form.height / 2 }
        }

        ShapePath {
            objectName: "ring"
            fillColor: "transparent"
            strokeColor: form.strokeColor
            strokeWidth: 4
            PathAngleArc {
                centerX: form.ringX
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
            startX: form.ringX + 12
            startY: form.height / 2
            PathLine { x: form.width - 12; y: form.height / 2 }
        }
    }
}
