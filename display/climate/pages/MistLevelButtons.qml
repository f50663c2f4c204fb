import QtQuick 2.15

// Reports the level tapped; the panel writes it.
MistLevelButtonsForm {
    signal chosen(int level)

    level1.onButtonClicked: chosen(1)
    level2.onButtonClicked: chosen(2)
    level3.onButtonClicked: chosen(3)
}
