import QtQuick 2.15

// The aroma of the session on or off.
OuterSwitchForm {
    on: aromaHandler.aroma
    buttons.namePrefix: "aroma"
}
