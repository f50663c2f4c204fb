import QtQuick 2.15

// The frame that groups the music and relax choices of MP3.
Rectangle {
    color: "transparent"
    radius: 10
    border.width: 3
    border.color: colorHandler.borderInactive
}
