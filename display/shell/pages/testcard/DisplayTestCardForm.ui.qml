import QtQuick 2.15

// A plain colour over the whole page with a canvas for the touch trace.
Rectangle {
    id: form

    property alias canvas: canvas
    property alias mouseArea: mouseArea

    anchors.fill: parent
    color: "#fff"

    Canvas {
        id: canvas
        objectName: "traceCanvas"
        anchors.fill: parent
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
    }
}
