import QtQuick 2.15

// Names the sensor's previous programme and returns to it on a tap.
LucimetChoiceForm {
    readonly property var programmeNames: {
        var names = {};
        names[sunshineHandler.INTENSITY_DYNAMIC] = qsTr("Dynamic Sunshine");
        names[sunshineHandler.INTENSITY_ESSENTIAL] = qsTr("Essential Sunshine");
        names[sunshineHandler.INTENSITY_CONTROLLED] = qsTr("Controlled Sunshine");
        names[sunshineHandler.INTENSITY_MIRADEL] = qsTr("Miradel Sunshine");
        return names;
    }

    programme: programmeNames[sunshineHandler.prevUvIntensity] || qsTr("- nicht möglich -")

    touchArea.onClicked: sunshineHandler.intensity = sunshineHandler.prevUvIntensity
}
