import QtQuick 2.15

// Each light programme is a programme of the UV lamps' handler.
LightProgrammeChoiceForm {
    buttons.onButton1Clicked: sunshineHandler.intensity = sunshineHandler.INTENSITY_BEAUTY
    buttons.onButton2Clicked: sunshineHandler.intensity = sunshineHandler.INTENSITY_ENERGIZING
}
