import QtQuick 2.15

// Stands in the colour picker's place: the members the frame sets.
Item {
    property var callback
    property alias hexInput: hexInput
    property alias colorField: colorField

    function toHSV() {
    }

    TextInput {
        id: hexInput
        visible: false
    }
    Rectangle {
        id: colorField
        visible: false
    }
}
