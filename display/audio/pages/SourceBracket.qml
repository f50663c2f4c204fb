import QtQuick 2.15

// The frame that groups the music and relax choices of MP3, in the
// high-contrast twin during a session like the rest of its panel.
Rectangle {
    color: "transparent"
    radius: 10
    border.width: 3
    border.color: tanningHandler.tanning ? colorHandler.borderInactiveHC : colorHandler.borderInactive
}
