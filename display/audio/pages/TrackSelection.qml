import QtQuick 2.15

// Next, previous and play/pause; taps closer than the debounce interval
// after an accepted one are ignored, so one tap never asks twice.
TrackSelectionForm {
    id: selection

    Timer {
        id: debounce
        objectName: "debounce"
        interval: 120
    }

    plusArea.onPressed: {
        if (!debounce.running)
            pressedPlus = true;
    }
    plusArea.onReleased: {
        // Unmarked on every release, so the half never stays lit.
        const marked = pressedPlus;
        pressedPlus = false;
        if (marked && !debounce.running) {
            audioHandler.requestNextTrack();
            debounce.start();
        }
    }
    plusArea.onCanceled: pressedPlus = false
    minusArea.onPressed: {
        if (!debounce.running)
            pressedMinus = true;
    }
    minusArea.onReleased: {
        // Unmarked on every release, so the half never stays lit.
        const marked = pressedMinus;
        pressedMinus = false;
        if (marked && !debounce.running) {
            audioHandler.requestPrevTrack();
            debounce.start();
        }
    }
    minusArea.onCanceled: pressedMinus = false
    centreArea.onClicked: {
        if (!debounce.running) {
            audioHandler.playing = !audioHandler.playing;
            debounce.start();
        }
    }
}
