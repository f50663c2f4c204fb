import QtQuick 2.15

// All fans together: levels 1 to 3 and off.
OuterButtonsForm {
    buttons.namePrefix: "air"
    buttons.pictures: ["qrc:/icons/aussen/luftung_1_aussen_white.svg", "qrc:/icons/aussen/luftung_2_aussen_white.svg",
                       "qrc:/icons/aussen/luftung_3_aussen_white.svg"]
    buttons.texts: ["", "", "", qsTr("Off")]
    buttons.current: airHandler.allLevel
}
