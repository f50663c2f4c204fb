import QtQuick 2.15

// One colour by hue, saturation and value or as "#" and six hexadecimal
// digits. The host sets `callback` and the text, then calls toHSV(); the
// picker answers once: the text on "Ok", -1 on "Abbrechen". An unfinished
// text is no colour, so "Ok" waits for a whole one.
ColorPickerForm {
    id: picker

    property var callback

    function toHSV() {
        var hsv = colorHandler.colorToHSV(hexcolorInput.text);
        colorSlider.value = Math.max(0, hsv[0]);
        saturationSlider.value = hsv[1];
        brightnessSlider.value = hsv[2];
    }

    function fromSliders() {
        var colour = String(colorHandler.colorFromHSV(colorSlider.value, saturationSlider.value,
                                                      brightnessSlider.value));
        hexcolorInput.text = colour;
        colorRect.color = colour;
    }

    function answer(result) {
        var receiver = callback;
        callback = undefined;
        visible = false;
        if (typeof receiver === "function")
            receiver(result);
    }

    colorSlider.onMoved: fromSliders()
    saturationSlider.onMoved: fromSliders()
    brightnessSlider.onMoved: fromSliders()
    hexcolorInput.onEditingFinished: {
        toHSV();
        colorRect.color = hexcolorInput.text;
    }
    confirm.onClicked: {
        if (hexcolorInput.acceptableInput)
            answer(hexcolorInput.text);
    }
    cancel.onClicked: answer(-1)
}
