import QtQuick 2.15

// Reports where the user touches it, 0 at the left end to 1 at the right;
// the handle moves only when the panel's binding changes `value`.
LumeSliderForm {
    id: slider

    signal userValueChanged(double value)

    function report(x, y) {
        if (x < 12 || x > width - 12 || y < 0 || y > height)
            return;
        userValueChanged((x - 12) / (width - 24));
    }

    onClicked: report(mouse.x, mouse.y)
    onPositionChanged: report(mouse.x, mouse.y)
}
