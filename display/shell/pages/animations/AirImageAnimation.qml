import QtQuick 2.15

// The fan turns twice.
SideBarAnimatedImage {
    function animate() {
        turn.restart();
    }

    animation: turn

    RotationAnimator {
        id: turn
        target: image1
        from: 0
        to: 720
        duration: 2000
        easing.type: Easing.InOutCubic
    }
}
