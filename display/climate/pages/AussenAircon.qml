import QtQuick 2.15
import "Climate.js" as Climate

AussenAirconForm {
    buttons.usable: Climate.fittedAirconUsable(airconHandler)
    buttons.onChosen: airconHandler.aircon = value === 1
}
