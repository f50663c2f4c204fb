import QtQuick 2.15
import "DisplayStyles.js" as DisplayStyles

// Writes what the user chooses and shows only what centrald reports. The
// chosen hue stays on the page (`cur_color`) until "Bestätigen"; before any
// choice there is nothing to confirm.
DekoLightMenuForm {
    id: panel

    enum Style {
        Lumevra = 0,
        DarkMode = 1
    }

    property string cur_color: ""
    readonly property var presets: redLight
        ? [{name: qsTr("Violett"), color: "#8800ff"}, {name: qsTr("Orange"), color: "#ee2500"}]
        : [{name: qsTr("Blau"), color: "#0000cc"}, {name: qsTr("Grün"), color: "#00ff00"},
           {name: qsTr("Violett"), color: "#8800ff"}, {name: qsTr("Weiß"), color: "#ffffff"}]

    function writeColor(colour) {
        dekoLightHandler.color = colour;
        dekoLightHandler.random = false;
    }

    function choose(colour) {
        cur_color = colour;
        hueSlider.handleColor = colour;
    }

    function showStoredColor() {
        var stored = dekoLightHandler.color;
        whiteOn = Qt.colorEqual(stored, "#ffffff");
        hueSlider.handleColor = stored;
        hueSlider.value = colorHandler.colorToHSV(String(stored))[0];
    }

    function showStoredBrightness() {
        brightnessSlider.value = dekoLightHandler.whiteBrightness;
    }

    Component.onCompleted: {
        showStoredColor();
        showStoredBrightness();
        scheduleList.apply(dekoLightHandler.schedule);
    }

    Connections {
        target: dekoLightHandler
        function onColorChanged() { panel.showStoredColor(); }
        function onWhiteBrightnessChanged() { panel.showStoredBrightness(); }
    }
    Connections {
        target: configMenuHandler
        function onAuthLevelChanged() { panel.scheduleList.apply(dekoLightHandler.schedule); }
    }

    function shownStyle() {
        return DisplayStyles.matches(colorHandler, DekoLightMenu.Style.DarkMode)
               ? DekoLightMenu.Style.DarkMode : DekoLightMenu.Style.Lumevra;
    }

    styleCombo.shownIndex: shownStyle()
    styleCombo.onActivated: DisplayStyles.write(colorHandler, index)
    randomSwitch.onClicked: dekoLightHandler.random = !dekoLightHandler.random
    glimoraSwitch.onClicked: dekoLightHandler.glimora = !dekoLightHandler.glimora
    logarithmicButton.onClicked: daliHandler.setLogarithmic()
    presetCombo.model: presets.map(function (preset) { return preset.name; })
    presetCombo.onActivated: writeColor(presets[index].color)
    hueSlider.onMoved: {
        if (!whiteOn)
            choose(String(colorHandler.colorFromHSV(hueSlider.value, 255, 255)));
    }
    colorConfirm.onClicked: {
        if (cur_color !== "")
            writeColor(cur_color);
    }
    whiteSwitch.onClicked: {
        whiteOn = !whiteOn;
        choose(String(whiteOn ? colorHandler.colorFromHSV(0, 0, 255)
                              : colorHandler.colorFromHSV(hueSlider.value, 255, 255)));
        writeColor(cur_color);
    }
    brightnessConfirm.onClicked: dekoLightHandler.whiteBrightness = brightnessSlider.value
    dynlightSwitch.onClicked: dekoLightHandler.dynlight = !dekoLightHandler.dynlight
    showRow.onMinusClicked: dekoLightHandler.dynShow = dekoLightHandler.dynShow - 1
    showRow.onPlusClicked: dekoLightHandler.dynShow = dekoLightHandler.dynShow + 1
    scheduleList.onWriteRequested: dekoLightHandler.schedule = text
}
