import QtQuick 2.15
import "Climate.js" as Climate

AussenAromaForm {
    buttons.usable: Climate.fittedSupplyUsable(aromaHandler)
    buttons.onChosen: aromaHandler.aroma = value === 1
}
