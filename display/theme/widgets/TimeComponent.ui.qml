import QtQuick 2.15
import QtQuick.Shapes 1.15

// Two large numbers around a colon in a rounded frame, "A M" and "P M"
// beside them in the 12-hour clock, and a marker running round the frame.
Item {
    id: form

    property bool highContrast: tanningHandler.tanning
    property bool showElapsed: tanningHandler.tanning || tanningHandler.elapsedSec > 0 || tanningHandler.elapsedMin > 0
    property var timeLut: []

    readonly property bool clock12: !showElapsed && dateTimeHandler.dateFormat12Hour
    readonly property int leftNumber: showElapsed ? tanningHandler.elapsedMin
                                                  : (clock12 ? dateTimeHandler.hour12 : dateTimeHandler.hour)
    readonly property int rightNumber: showElapsed ? tanningHandler.elapsedSec : dateTimeHandler.minute
    readonly property int markerSecond: (showElapsed ? tanningHandler.elapsedSec : dateTimeHandler.second) % 60
    readonly property color textColor: highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive
    property bool colonShown: true
    property bool numbersShown: true

    property alias timeMinutes: timeMinutes
    property alias div: div
    property alias timeSeconds: timeSeconds
    property alias amLabel: amLabel
    property alias pmLabel: pmLabel
    property alias secondIndicator: secondIndicator
    property alias secondIndicatorPath: secondIndicatorPath
    property alias secondPoint: secondPoint
    property alias slide: slide

    implicitWidth: clock12 ? 485 : 395
    implicitHeight: 150
    transform: Translate { id: slide }

    Rectangle {
        id: secondIndicator
        anchors.fill: parent
        anchors.margins: 5
        radius: 10
        color: "transparent"
        border.width: 4
        border.color: form.highContrast ? colorHandler.borderInactiveHC : colorHandler.borderInactive
    }

    TextMetrics {
        id: colonMetrics
        font: div.font
        text: ":"
    }

    Text {
        id: div
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: form.clock12 ? -45 : 0
        anchors.verticalCenter: parent.verticalCenter
        font.family: "Futura Bk BT"
        font.pixelSize: 140
        font.bold: true
        color: form.textColor
        text: form.colonShown ? ":" : ""
    }

    Text {
        id: timeMinutes
        anchors.right: div.horizontalCenter
        anchors.rightMargin: colonMetrics.advanceWidth / 2
        anchors.verticalCenter: parent.verticalCenter
        visible: form.numbersShown
        font: div.font
        color: form.textColor
        text: form.leftNumber < 10 ? "0" + form.leftNumber : "" + form.leftNumber
    }

    Text {
        id: timeSeconds
        anchors.left: div.horizontalCenter
        anchors.leftMargin: colonMetrics.advanceWidth / 2
        anchors.verticalCenter: parent.verticalCenter
        visible: form.numbersShown
        font: div.font
        color: form.textColor
        text: form.rightNumber < 10 ? "0" + form.rightNumber : "" + form.rightNumber
    }

    Column {
        anchors.left: timeSeconds.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: form.clock12

        Text {
            id: amLabel
            opacity: dateTimeHandler.hour < 12 ? 1 : 0.3
            font.family: "Futura Bk BT"
            font.pixelSize: 48
            font.bold: true
            color: form.textColor
            text: qsTr("A M")
        }

        Text {
            id: pmLabel
            opacity: dateTimeHandler.hour >= 12 ? 1 : 0.3
            font.family: "Futura Bk BT"
            font.pixelSize: 48
            font.bold: true
            color: form.textColor
            text: qsTr("P M")
        }
    }

    Shape {
        id: secondPoint
        width: 12
        height: 13

        ShapePath {
            id: secondIndicatorPath
            strokeColor: form.highContrast ? colorHandler.textActiveHC : colorHandler.indication
            strokeWidth: 4
            startX: 0
            startY: 5
            PathLine { x: 12; y: 5 }
        }
    }
}
