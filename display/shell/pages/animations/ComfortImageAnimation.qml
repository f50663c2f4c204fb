import QtQuick 2.15

// The second picture grows into place from the middle while it fades in.
SideBarAnimatedImage {
    id: comfort

    function animate() {
        slide.restart();
    }

    animation: slide
    image2.anchors.topMargin: inset.y
    image2.anchors.bottomMargin: inset.y
    image2.anchors.leftMargin: inset.x
    image2.anchors.rightMargin: inset.x

    // Margins of the second picture on each side.
    QtObject {
        id: inset
        property real x: 0
        property real y: 0
    }

    ParallelAnimation {
        id: slide
        SequentialAnimation {
            NumberAnimation { target: inset; property: "y"; from: comfort.height / 2; to: 0; duration: 500; easing.type: Easing.OutSine }
            PauseAnimation { duration: 250 }
        }
        SequentialAnimation {
            NumberAnimation { target: inset; property: "x"; from: comfort.width / 2; to: 0; duration: 500 }
            PauseAnimation { duration: 250 }
        }
        NumberAnimation { target: comfort.image2; property: "opacity"; from: 0; to: 1; duration: 500; easing.type: Easing.OutQuint }
    }
}
