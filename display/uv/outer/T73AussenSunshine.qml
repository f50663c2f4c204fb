import QtQuick 2.15
import "LightShares.js" as LightShares

// The carousel follows the programme; a change made elsewhere (a button)
// or a move of the sun opens the overlay for seven seconds, over the upper
// part or over the carousel.
T73AussenSunshineForm {
    id: panel

    function showInfo(atTop, adjustment, intensity) {
        var shares = LightShares.shares(adjustment, intensity);
        if (atTop) {
            intensityInfo.y = -10;
            intensityInfo.height = solarAngle.y + solarAngle.height + 10;
        } else {
            intensityInfo.y = slideshow.y;
            intensityInfo.height = slideshow.height;
        }
        intensityInfo.upperHandle = !atTop;
        intensityInfo.value1 = shares[0];
        intensityInfo.value2 = shares[1];
        intensityInfo.value3 = shares[2];
        intensityInfo.state = "visible";
        infoTimer.restart();
    }

    slideshow.onIntensitySelected: sunshineHandler.intensity = intensity
    slideshow.onSelectionChanged: solarAngle.levelImage = intensityImagePath

    solarAngle.onUserValueChanged: {
        sunshineHandler.uvAdjustment = value;
        showInfo(false, value, sunshineHandler.intensity);
    }

    infoTimer.onTriggered: intensityInfo.state = "invisible"

    Connections {
        target: sunshineHandler
        function onIntensityChanged() {
            var intensity = sunshineHandler.intensity;
            if (panel.slideshow.currentIntensity === intensity)
                return;
            panel.slideshow.refreshSlideshow(intensity);
            panel.solarAngle.levelImage = panel.slideshow.currentIntensityImage;
            panel.showInfo(true, sunshineHandler.uvAdjustment, intensity);
        }
    }

    Component.onCompleted: {
        slideshow.refreshSlideshow(sunshineHandler.intensity);
        solarAngle.levelImage = slideshow.currentIntensityImage;
    }
}
