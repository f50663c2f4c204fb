import QtQuick 2.15

// Does not toggle by itself: a tap asks for the opposite value and the switch
// follows when centrald reports it.
ServiceSwitchForm {
    signal clicked()

    touchArea.onClicked: clicked()
}
