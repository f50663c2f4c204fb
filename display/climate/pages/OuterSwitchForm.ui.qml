import QtQuick 2.15

// An outer display's on/off panel: "On" left of the centre, "Off" right of
// it, near the bottom.
OuterButtonsForm {
    property bool on: false

    buttons.texts: [qsTr("On"), qsTr("Off")]
    buttons.values: [1, 0]
    buttons.current: on ? 1 : 0
}
