import QtQuick 2.15

T73GeneralForm {
    id: panel

    // The programme the Lucimet tile offers again.
    readonly property var programmeNames: {
        var names = {};
        names[sunshineHandler.INTENSITY_DYNAMIC] = qsTr("Dynamic Sunshine");
        names[sunshineHandler.INTENSITY_ESSENTIAL] = qsTr("Essential Sunshine");
        names[sunshineHandler.INTENSITY_CONTROLLED] = qsTr("Controlled Sunshine");
        names[sunshineHandler.INTENSITY_MIRADEL] = qsTr("Miradel Sunshine");
        return names;
    }

    lucimetProgramme: programmeNames[sunshineHandler.prevUvIntensity] || qsTr("- nicht möglich -")

    solarAngle.onUserValueChanged: sunshineHandler.uvAdjustment = value
    lucimetArea.onClicked: sunshineHandler.intensity = sunshineHandler.prevUvIntensity
    lightButtons.onButton1Clicked: sunshineHandler.intensity = sunshineHandler.INTENSITY_BEAUTY
    lightButtons.onButton2Clicked: sunshineHandler.intensity = sunshineHandler.INTENSITY_ENERGIZING
    sunFace.onLevelChosen: sunshineHandler.faceLevel = level
    sunFace.onLongPressed: sunshineHandler.faceLevel = 0
    beautyFace.onLevelChosen: sunshineHandler.boosterLevelFace = level
    beautyBody.onLevelChosen: sunshineHandler.boosterLevel = level
    air.onLevelChosen: airHandler.allLevel = level
    sprayArea.onClicked: aquaHandler.singleSprayCycle = true
}
