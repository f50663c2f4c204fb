import QtQuick 2.15

// The selected programme pressed again asks for nothing.
IntensityChoiceForm {
    choice.onChoiceClicked: {
        if (num > 0)
            sunshineHandler.intensity = num;
    }
}
