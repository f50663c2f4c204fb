import QtQuick 2.15
import "Climate.js" as Climate

T73ComfortForm {
    aquaUsable: Climate.supplyUsable(aquaHandler)
    airconUsable: Climate.airconUsable(airconHandler)

    aircon.onFlipped: airconHandler.aircon = state
    aqua.onFlipped: aquaHandler.aquaCool = Climate.mistLevel(state, preselectionHandler.aquaCool)
    spray.onClicked: aquaHandler.singleSprayCycle = true
    // These switch the mist on directly, whatever its state.
    mistLevels.onChosen: aquaHandler.aquaCool = value
}
