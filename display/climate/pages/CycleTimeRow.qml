import QtQuick 2.15
import "Climate.js" as Climate

// Steps the spray cycle time of water mist and aroma by half a minute
// without bounds; the panel writes the asked value.
CycleTimeRowForm {
    id: row

    signal cycleTimeRequested(real seconds)

    value: Climate.minutes(seconds)
    onMinusClicked: cycleTimeRequested(seconds - 30)
    onPlusClicked: cycleTimeRequested(seconds + 30)
}
