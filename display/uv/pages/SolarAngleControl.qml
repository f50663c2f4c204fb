import QtQuick 2.15
import "SolarArc.js" as SolarArc

// Reports where the user puts the sun (0 at sunrise, 1 at sunset) and never
// moves it itself: the host binds `value` to the handler's answer.
SolarAngleControlForm {
    id: control

    signal userValueChanged(real value)

    readonly property var points: SolarArc.innerPoints(touchArea.width, touchArea.height)

    arcPath: SolarArc.arcPath(points)
    handleCentre: {
        var centre = SolarArc.handleCentre(value, touchArea.width, points);
        return Qt.point(centre.x, centre.y);
    }

    function report(mouse) {
        var value = SolarArc.valueAt(mouse.x, mouse.y, touchArea.width, touchArea.height);
        if (value >= 0)
            control.userValueChanged(value);
    }

    touchArea.onPositionChanged: report(mouse)
    touchArea.onClicked: report(mouse)
}
