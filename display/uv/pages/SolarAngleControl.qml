import QtQuick 2.15
import "SolarArc.js" as SolarArc

// Reports where the user puts the sun (0 at sunrise, 1 at sunset) and never
// moves it itself: the host binds `value` to the handler's answer.
SolarAngleControlForm {
    id: control

    signal userValueChanged(real value)

    readonly property var arc: SolarArc.innerArc(touchArea.width, touchArea.height)

    arcPath: SolarArc.arcPath(arc)
    handleCentre: SolarArc.handleCentre(value, touchArea.width, arc)

    touchArea.onPositionChanged: SolarArc.report(control, mouse, touchArea.width, touchArea.height, arc)
    touchArea.onClicked: SolarArc.report(control, mouse, touchArea.width, touchArea.height, arc)
}
