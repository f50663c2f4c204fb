import QtQuick 2.15
import "Climate.js" as Climate

AussenAquaForm {
    buttons.usable: Climate.fittedSupplyUsable(aquaHandler)
    buttons.onChosen: aquaHandler.aquaCool = value
}
