import QtQuick 2.15

// A caption over a level ring.
Column {
    id: form

    property alias text: caption.text
    property alias userValue: ring.userValue
    property alias minValue: ring.minValue
    property alias maxValue: ring.maxValue
    property alias imageUrl: ring.imageUrl
    property alias caption: caption
    property alias ring: ring

    spacing: 10

    CaptionLabel {
        id: caption
        width: 150
        height: 70
    }

    LevelSelection {
        id: ring
        width: 150
        height: 250
    }
}
