import QtQuick 2.15
import QtQuick.Shapes 1.15

// "+" above "–", the icon in the round cut-out between them inside a ring
// that shows the level in `maxValue` dashed steps.
Item {
    id: form

    property int userValue: 0
    property int maxValue: -1
    property int minValue: -1
    property string imageUrl: "qrc:/icons/innen_hor/sun_innen_hor_white.svg"
    property bool disabled: false
    property bool pressedPlus: false
    property bool pressedMinus: false
    property bool animation: false
    property bool switchContrast: true
    property bool highContrast: switchContrast && tanningHandler.tanning

    readonly property real band: width * 2 / 7
    readonly property real ringRadius: width * 5 / 14 - 3
    readonly property real activeSweep: maxValue > 0 ? userValue / maxValue * 359 : 0
    // One step of the ring and its dash and gap, in units of the stroke width (3).
    readonly property real ringStep: 2 * Math.PI * ringRadius / Math.max(maxValue, 1) / 3
    readonly property var ringDashes: [ringStep * 0.75, ringStep * 0.25]
    property alias plusArea: plusArea
    property alias minusArea: minusArea
    property alias icon: icon
    property alias number: number
    property alias activeArc: activeArc
    property alias inactiveArc: inactiveArc

    implicitWidth: 150
    implicitHeight: 250

    SelectionHalf {
        objectName: "plusHalf"
        anchors.fill: parent
        opacity: form.disabled ? 0.5 : 1
        upper: true
        fillColor: form.pressedPlus ? (form.highContrast ? colorHandler.baseActiveHC : colorHandler.baseActive)
                                    : (form.highContrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive)
        strokeColor: form.pressedPlus ? colorHandler.borderActiveHC : colorHandler.borderInactiveHC
        strokeWidth: form.highContrast ? 3 : -1
    }

    SelectionHalf {
        objectName: "minusHalf"
        anchors.fill: parent
        opacity: form.disabled ? 0.5 : 1
        upper: false
        fillColor: form.pressedMinus ? (form.highContrast ? colorHandler.baseActiveHC : colorHandler.baseActive)
                                     : (form.highContrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive)
        strokeColor: form.pressedMinus ? colorHandler.borderActiveHC : colorHandler.borderInactiveHC
        strokeWidth: form.highContrast ? 3 : -1
    }

    Text {
        objectName: "plusText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        opacity: form.disabled ? 0.5 : 1
        font.family: "Futura Bk BT"
        font.pixelSize: 40
        color: form.pressedPlus ? (form.highContrast ? colorHandler.textActiveHC : colorHandler.textActive)
                                : (form.highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive)
        text: "+"

        ColorFade on color {}
    }

    Text {
        objectName: "minusText"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        opacity: form.disabled ? 0.5 : 1
        font.family: "Futura Bk BT"
        font.pixelSize: 40
        color: form.pressedMinus ? (form.highContrast ? colorHandler.textActiveHC : colorHandler.textActive)
                                 : (form.highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive)
        text: "–"

        ColorFade on color {}
    }

    Shape {
        id: ring
        anchors.centerIn: parent
        width: form.width * 5 / 7
        height: width
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            id: activeArc
            fillColor: "transparent"
            strokeColor: tanningHandler.tanning ? colorHandler.indicationHC : colorHandler.indication
            strokeWidth: 3
            strokeStyle: ShapePath.DashLine
            dashPattern: form.ringDashes
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: form.ringRadius
                radiusY: form.ringRadius
                startAngle: 270
                sweepAngle: form.activeSweep
            }
        }

        ShapePath {
            id: inactiveArc
            fillColor: "transparent"
            strokeColor: form.highContrast ? "transparent"
                                           : (tanningHandler.tanning ? colorHandler.borderInactiveHC
                                                                     : colorHandler.borderInactive)
            strokeWidth: 3
            strokeStyle: ShapePath.DashLine
            dashPattern: form.ringDashes
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: form.ringRadius
                radiusY: form.ringRadius
                startAngle: 270 + form.activeSweep
                sweepAngle: 359 - form.activeSweep
            }
        }
    }

    Item {
        anchors.centerIn: parent
        width: form.height / 3
        height: form.height / 3
        opacity: form.disabled ? 0.5 : 1

        LumeImage {
            id: icon
            objectName: "icon"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: form.imageUrl
            color: form.highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive

            ColorFade on color {}
        }
    }

    Text {
        id: number
        objectName: "number"
        anchors.centerIn: parent
        opacity: 0
        font.family: "Futura Bk BT"
        font.pixelSize: 60
        font.bold: true
        color: form.highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive
        text: form.userValue

        ColorFade on color {}
    }

    MouseArea {
        id: plusArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: form.height / 2 - form.band
        enabled: !form.disabled
    }

    MouseArea {
        id: minusArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: form.height / 2 - form.band
        enabled: !form.disabled
    }
}
