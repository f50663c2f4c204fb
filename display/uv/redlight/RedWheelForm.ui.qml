import QtQuick 2.15

// A wheel of red-light programme segments round the panel's centre, with one
// touch area over all of them.
Item {
    id: form

    // Rows of {code, turn, icon, text, range}; see RedWheel.js.
    property var segments: []
    property Component segmentPart
    property real segmentWidth
    property real segmentHeight
    property real segmentDistance

    property alias touchArea: touchArea

    Repeater {
        model: form.segments

        RedWheelSegment {
            objectName: "segment" + modelData.code
            width: form.segmentWidth
            height: form.segmentHeight
            centreX: form.width / 2
            centreY: form.height / 2
            distance: form.segmentDistance
            part: form.segmentPart
            turn: modelData.turn
            selected: sunshineHandler.redPerformance === modelData.code
            iconSource: modelData.icon
            text: modelData.text
        }
    }

    MouseArea {
        id: touchArea
        objectName: "wheelArea"
        anchors.fill: parent
    }
}
