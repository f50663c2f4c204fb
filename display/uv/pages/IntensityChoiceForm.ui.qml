import QtQuick 2.15

// A caption over the three UV programmes, the current one selected.
Column {
    id: form

    readonly property int intensity: sunshineHandler.intensity
    property alias caption: caption.text
    property alias choice: choice

    spacing: 10

    CaptionLabel {
        id: caption
        width: 250
        height: 70
    }

    ButtonChoice {
        id: choice
        objectName: "intensityChoice"
        width: 250
        height: 250
        choices: 3
        captionChoice1: qsTr("Sensitiv")
        captionChoice2: qsTr("Medium")
        captionChoice3: qsTr("Intensiv")
        state: form.intensity >= 1 && form.intensity <= 3 ? "selected" + form.intensity : "selected0"
    }
}
