import QtQuick 2.15

// Only a swipe of more than 75 pixels turns the carousel, by one place;
// then it tells which programme and level picture now show.
LumeSlideshowForm {
    id: slideshow

    signal intensitySelected(int intensity)
    signal selectionChanged(string intensityImagePath)

    property real pressX

    readonly property int currentIntensity: currentPlace ? currentPlace.intensity : 0
    readonly property string currentIntensityImage: currentPlace ? currentPlace.intensityImage : ""

    function refreshSlideshow(intensity) {
        view.currentIndex = intensity === 2 ? 1 : intensity === 3 ? 2 : 0;
    }

    swipeArea.onPressed: pressX = mouse.x
    swipeArea.onReleased: {
        if (mouse.x < pressX - 75)
            view.incrementCurrentIndex();
        else if (mouse.x > pressX + 75)
            view.decrementCurrentIndex();
        else
            return;
        intensitySelected(currentIntensity);
        selectionChanged(currentIntensityImage);
    }
}
