import QtQuick 2.15
import "Climate.js" as Climate

AussenAirForm {
    buttons.values: Climate.allLevels(videoMenuHandler.available === videoMenuHandler.DISPLAY_T73)
    buttons.onChosen: airHandler.allLevel = value
}
