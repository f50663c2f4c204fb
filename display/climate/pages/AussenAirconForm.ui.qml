import QtQuick 2.15

// The air conditioning on or off.
OuterSwitchForm {
    on: airconHandler.aircon
    buttons.namePrefix: "aircon"
}
