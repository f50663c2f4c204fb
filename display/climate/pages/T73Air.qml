import QtQuick 2.15
import "Climate.js" as Climate

T73AirForm {
    breeze.values: Climate.allLevels(true)

    body.onLevelChanged: airHandler.bodyLevel = level
    face.onLevelChanged: airHandler.faceLevel = level
    breeze.onChosen: airHandler.allLevel = value
}
