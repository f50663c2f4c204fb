import QtQuick 2.15

// Colours go through the picker the host opens; its one answer per opening
// writes the role or, for -1, nothing. Test switches write the negation of
// what centrald reports; brightness steps by one, not below 0.
AppearanceMenuForm {
    id: panel

    signal colorPickerReq(var callbackFunc, string hexCode)

    function pick(role) {
        colorPickerReq(function (result) {
            panel.visible = true;
            if (result === -1)
                return;
            colorHandler[role] = result;
        }, String(colorHandler[role]));
    }

    function stepBacklight(property, delta) {
        var next = colorHandler[property] + delta;
        if (next >= 0)
            colorHandler[property] = next;
    }

    bgGradient1Swatch.onClicked: pick("bgGradient1")
    bgGradient2Swatch.onClicked: pick("bgGradient2")
    baseInactiveSwatch.onClicked: pick("baseInactive")
    baseActiveSwatch.onClicked: pick("baseActive")
    textInactiveSwatch.onClicked: pick("textInactive")
    textActiveSwatch.onClicked: pick("textActive")
    borderInactiveSwatch.onClicked: pick("borderInactive")
    borderActiveSwatch.onClicked: pick("borderActive")
    sidebarSwatch.onClicked: pick("sidebar")
    sidebarDivSwatch.onClicked: pick("sidebarDiv")
    captionSwatch.onClicked: pick("caption")
    indicationSwatch.onClicked: pick("indication")
    displayTestOutSwitch.onClicked: serviceHandler.displayTestOut = !serviceHandler.displayTestOut
    touchTestOutSwitch.onClicked: serviceHandler.touchTestOut = !serviceHandler.touchTestOut
    displayTestInSwitch.onClicked: serviceHandler.displayTestIn = !serviceHandler.displayTestIn
    touchTestInSwitch.onClicked: serviceHandler.touchTestIn = !serviceHandler.touchTestIn
    backlightOutRow.onMinusClicked: stepBacklight("backlightOut", -1)
    backlightOutRow.onPlusClicked: stepBacklight("backlightOut", 1)
    backlightInRow.onMinusClicked: stepBacklight("backlightIn", -1)
    backlightInRow.onPlusClicked: stepBacklight("backlightIn", 1)
}
