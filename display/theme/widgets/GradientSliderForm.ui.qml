import QtQuick 2.15
import QtQuick.Controls 2.15

// A slider over a track painted with evenly spaced colours, left to right,
// and a round handle filled with `handleColor`.
Slider {
    id: form

    property var trackColors: ["#000000", "#ffffff"]
    property color handleColor: "#ffffff"
    property alias track: track

    implicitWidth: 360
    implicitHeight: 44
    stepSize: 1
    snapMode: Slider.SnapAlways

    background: Rectangle {
        id: track
        objectName: "track"
        x: form.leftPadding
        y: form.topPadding + form.availableHeight / 2 - height / 2
        width: form.availableWidth
        height: 16
        radius: 8
        border.color: "#aaaaaa"
        border.width: 1
        gradient: Gradient {
            id: trackGradient
            orientation: Gradient.Horizontal
            stops: form.trackColors.map(function (colour, index) {
                return stopComponent.createObject(trackGradient, {
                    position: form.trackColors.length > 1 ? index / (form.trackColors.length - 1) : 0,
                    color: colour
                });
            })
        }
    }

    handle: Rectangle {
        objectName: "handle"
        x: form.leftPadding + form.visualPosition * (form.availableWidth - width)
        y: form.topPadding + form.availableHeight / 2 - height / 2
        width: 36
        height: 36
        radius: 18
        color: form.handleColor
        border.color: "#444748"
        border.width: 2
    }

    Component {
        id: stopComponent
        GradientStop {}
    }
}
