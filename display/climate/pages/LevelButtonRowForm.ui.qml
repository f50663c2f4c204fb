import QtQuick 2.15

// A row of buttons, one per value, each with its picture or else its text;
// the one equal to `current` is drawn active.
Row {
    id: form

    property var pictures: []
    property var texts: []
    property var values: []
    property real current: -1
    property bool usable: true
    property bool dimmed: false
    property bool highContrast: false
    property string namePrefix
    property alias repeater: repeater

    spacing: 24

    Repeater {
        id: repeater
        model: form.values.length

        ClimateButton {
            readonly property int value: form.values[index]
            objectName: form.namePrefix + value
            iconSource: form.pictures[index] || ""
            text: form.texts[index] || ""
            active: form.current === value
            usable: form.usable
            dimmed: form.dimmed
            highContrast: form.highContrast
        }
    }
}
