import QtQuick 2.15
import QtGraphicalEffects 1.15

// The programmes' places on a turning path: the current one in the middle,
// the others turned away and dimmed on both sides.
Item {
    id: form

    readonly property bool darkTheme: Qt.colorEqual(colorHandler.bgGradient1, "#000000")
    // The place in the middle and its picture.
    readonly property var currentPlace: view.currentIndex >= 0 ? view.model.get(view.currentIndex) : null
    readonly property string imageUrl: currentPlace ? currentPlace.picture : ""

    property alias view: view
    property alias swipeArea: swipeArea

    PathView {
        id: view
        anchors.fill: parent
        interactive: false
        model: T73AussenSlideshowModel {}
        pathItemCount: count
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightRangeMode: PathView.StrictlyEnforceRange

        path: Path {
            startX: 0
            startY: view.height / 2
            PathAttribute { name: "turn"; value: 75 }
            PathAttribute { name: "stacking"; value: 0 }
            PathAttribute { name: "dim"; value: 1 }
            PathAttribute { name: "shown"; value: 0 }
            PathAttribute { name: "scaling"; value: 1.0 }
            PathLine { x: view.width * 3 / 27; y: view.height / 2 }
            PathPercent { value: 0.2 }
            PathAttribute { name: "turn"; value: 75 }
            PathAttribute { name: "stacking"; value: 2 }
            PathAttribute { name: "dim"; value: 1 }
            PathAttribute { name: "shown"; value: 1 }
            PathAttribute { name: "scaling"; value: 1.0 }
            PathLine { x: view.width * 5 / 27; y: view.height / 2 }
            PathPercent { value: 0.4 }
            PathAttribute { name: "turn"; value: 75 }
            PathAttribute { name: "stacking"; value: 3 }
            PathAttribute { name: "dim"; value: 1 }
            PathAttribute { name: "shown"; value: 1 }
            PathAttribute { name: "scaling"; value: 1.0 }
            PathLine { x: view.width / 2; y: view.height / 2 }
            PathPercent { value: 0.5 }
            PathAttribute { name: "turn"; value: 0 }
            PathAttribute { name: "stacking"; value: 4 }
            PathAttribute { name: "dim"; value: 0 }
            PathAttribute { name: "shown"; value: 1 }
            PathAttribute { name: "scaling"; value: 1.0 }
            PathLine { x: view.width * 23.5 / 27; y: view.height / 2 }
            PathPercent { value: 0.6 }
            PathAttribute { name: "turn"; value: -75 }
            PathAttribute { name: "stacking"; value: 3 }
            PathAttribute { name: "dim"; value: 1 }
            PathAttribute { name: "shown"; value: 1 }
            PathAttribute { name: "scaling"; value: 0.93 }
            PathLine { x: view.width * 25.5 / 27; y: view.height / 2 }
            PathPercent { value: 0.8 }
            PathAttribute { name: "turn"; value: -75 }
            PathAttribute { name: "stacking"; value: 2 }
            PathAttribute { name: "dim"; value: 1 }
            PathAttribute { name: "shown"; value: 1 }
            PathAttribute { name: "scaling"; value: 0.94 }
            PathLine { x: view.width; y: view.height / 2 }
            PathPercent { value: 1.0 }
            PathAttribute { name: "turn"; value: -75 }
            PathAttribute { name: "stacking"; value: 0 }
            PathAttribute { name: "dim"; value: 1 }
            PathAttribute { name: "shown"; value: 0 }
            PathAttribute { name: "scaling"; value: 0.94 }
        }

        delegate: Item {
            id: place
            readonly property bool dimmedNow: PathView.dim >= 0.5
            width: 452
            height: 300
            z: PathView.stacking
            visible: PathView.shown > 0
            scale: PathView.scaling
            transform: Rotation {
                origin.x: place.width / 2
                origin.y: place.height / 2
                axis { x: 0; y: 1; z: 0 }
                angle: place.PathView.turn
            }

            Image {
                id: photo
                anchors.fill: parent
                anchors.topMargin: place.dimmedNow ? 30 : 0
                anchors.leftMargin: place.dimmedNow ? 30 : 0
                anchors.rightMargin: place.dimmedNow ? 30 : 0
                fillMode: Image.PreserveAspectFit
                source: place.dimmedNow ? dimmed : picture
            }

            Rectangle {
                anchors.fill: photo
                visible: place.dimmedNow && form.darkTheme
                color: "#000000"
                opacity: 0.35
            }

            BrightnessContrast {
                anchors.fill: photo
                source: photo
                visible: place.dimmedNow && !form.darkTheme
                brightness: 0.5
            }

            Image {
                anchors.top: photo.bottom
                anchors.left: photo.left
                anchors.right: photo.right
                height: photo.height
                fillMode: Image.PreserveAspectFit
                source: photo.source
                opacity: 0.1
                transform: Scale { origin.y: photo.height / 2; yScale: -1 }
            }
        }
    }

    MouseArea {
        id: swipeArea
        objectName: "swipeArea"
        anchors.fill: parent
    }
}
