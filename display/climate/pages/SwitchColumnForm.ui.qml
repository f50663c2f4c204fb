import QtQuick 2.15

// A caption over an on/off switch; the caption is dimmed while the unit may
// not be switched.
Column {
    id: form

    property alias text: caption.text
    property alias value: selection.value
    property alias imageUrl: selection.imageUrl
    property alias disabled: selection.disabled
    property alias caption: caption
    property alias selection: selection

    spacing: 10

    CaptionLabel {
        id: caption
        width: 150
        height: 70
        opacity: form.disabled ? 0.5 : 1
    }

    OnOffSelection {
        id: selection
        width: 150
        height: 250
    }
}
