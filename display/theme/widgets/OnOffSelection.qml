import QtQuick 2.15

// A tap on a half asks for that value; the panel sets `value` from the
// handler's answer.
OnOffSelectionComponent {
    id: onOffSelection

    signal onOffValueChanged(bool state)

    onArea.onClicked: onOffValueChanged(true)
    offArea.onClicked: onOffValueChanged(false)
}
