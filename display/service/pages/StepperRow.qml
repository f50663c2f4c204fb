import QtQuick 2.15

// Minus and plus only ask: the panel writes the stepped value and centrald
// decides what it keeps.
StepperRowForm {
    signal minusClicked()
    signal plusClicked()

    minusArea.onClicked: minusClicked()
    plusArea.onClicked: plusClicked()
}
