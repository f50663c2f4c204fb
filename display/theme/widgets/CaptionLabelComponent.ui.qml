import QtQuick 2.15
import QtQuick.Shapes 1.15

// A section caption over a bracket line that opens upwards.
Item {
    id: form

    property string text
    property bool switchContrast: true
    property bool highContrast: switchContrast && tanningHandler.tanning

    implicitWidth: 300
    implicitHeight: 70

    Text {
        objectName: "text"
        width: form.width
        height: form.height / 2 + 10
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: "Futura Bk BT"
        font.pixelSize: 24
        color: form.highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive
        text: form.text
    }

    Shape {
        objectName: "bracket"
        y: form.height / 2
        width: form.width
        height: form.height / 2
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            fillColor: "transparent"
            strokeColor: form.highContrast ? colorHandler.borderInactiveHC : colorHandler.borderInactive
            strokeWidth: 3
            PathSvg {
                path: "M 5 0 L 5 5 A 10 10 0 0 0 15 15 L " + (form.width - 15) + " 15 A 10 10 0 0 0 "
                      + (form.width - 5) + " 5 L " + (form.width - 5) + " 0"
            }
        }
    }
}
