import QtQuick 2.15

// The water mist: levels 1 to 3 and off.
OuterButtonsForm {
    buttons.namePrefix: "aqua"
    buttons.pictures: ["qrc:/icons/aussen/aquacool_1_aussen_white.svg", "qrc:/icons/aussen/aquacool_2_aussen_white.svg",
                       "qrc:/icons/aussen/aquacool_3_aussen_white.svg"]
    buttons.texts: ["", "", "", qsTr("Off")]
    buttons.values: [1, 2, 3, 0]
    buttons.current: aquaHandler.aquaCool
}
