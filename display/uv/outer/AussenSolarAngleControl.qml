import QtQuick 2.15
import "SolarArc.js" as SolarArc

// As the inner control: reports where the user puts the sun and never moves
// it itself; only the middle of the arc, between its end ticks, counts.
AussenSolarAngleControlForm {
    id: control

    signal userValueChanged(real value)

    readonly property var arc: SolarArc.outerArc(touchArea.width, touchArea.height)

    arcPath: SolarArc.arcPath(arc)
    handleCentre: SolarArc.handleCentre(value, touchArea.width, arc)

    touchArea.onPositionChanged: SolarArc.report(control, mouse, touchArea.width, touchArea.height, arc)
    touchArea.onClicked: SolarArc.report(control, mouse, touchArea.width, touchArea.height, arc)
}
