import QtQuick 2.15

// Reports taps, presses and releases (holds are timed by the panel).
ServiceIconButtonForm {
    signal clicked()
    signal pressed()
    signal released()

    touchArea.onClicked: clicked()
    touchArea.onPressed: pressed()
    touchArea.onReleased: released()
    touchArea.onCanceled: released()
}
