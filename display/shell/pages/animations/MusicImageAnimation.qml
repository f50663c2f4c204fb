import QtQuick 2.15

// The note hops up and back three times.
SideBarAnimatedImage {
    id: music

    function animate() {
        hop.restart();
    }

    animation: hop
    image2.transform: Translate { id: lift }

    SequentialAnimation {
        id: hop
        loops: 3
        NumberAnimation { target: lift; property: "y"; from: 0; to: -30; duration: 500; easing.type: Easing.InOutQuart }
        NumberAnimation { target: lift; property: "y"; from: -30; to: 0; duration: 500; easing.type: Easing.InOutQuart }
        PauseAnimation { duration: 250 }
    }
}
