import QtQuick 2.15

// A caption over a fan's level ring.
Column {
    id: form

    property alias text: caption.text
    property alias userValue: selection.userValue
    property alias imageUrl: selection.imageUrl
    property alias selection: selection

    spacing: 10

    CaptionLabel {
        id: caption
        width: 150
        height: 70
    }

    LevelSelection {
        id: selection
        width: 150
        height: 250
        minValue: 0
        maxValue: 10
    }
}
