import QtQuick 2.15

// Each segment reports its clicks, also while dimmed; the panel sets
// `selected1` and `selected2` from the handler's answer.
DoubleButtonForm {
    signal button1Clicked()
    signal button2Clicked()

    leftArea.onClicked: button1Clicked()
    rightArea.onClicked: button2Clicked()
}
