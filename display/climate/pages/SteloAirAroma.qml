import QtQuick 2.15
import "Climate.js" as Climate

SteloAirAromaForm {
    aromaUsable: Climate.fittedSupplyUsable(aromaHandler)
    aquaUsable: Climate.fittedSupplyUsable(aquaHandler)

    air.onLevelChanged: airHandler.bodyLevel = level
    aroma.onFlipped: aromaHandler.aroma = state
    aqua.onFlipped: aquaHandler.aquaCool = Climate.mistLevel(state, preselectionHandler.aquaCool)
    mistLevels.onChosen: aquaHandler.aquaCool = level
}
