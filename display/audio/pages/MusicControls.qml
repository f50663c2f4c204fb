import QtQuick 2.15

// Back, play/pause and next run only while the debounce timer is idle, and
// every tap restarts it, so a burst of taps asks once. The speakers step
// the volume without bounds: centrald keeps it within the allowed range.
MusicControlsForm {
    id: controls

    function debounced(action) {
        if (!debounce.running)
            action();
        debounce.restart();
    }

    Timer {
        id: debounce
        objectName: "debounce"
        interval: 120
    }

    backArea.onClicked: debounced(function () { audioHandler.requestPrevTrack(); })
    playArea.onClicked: debounced(function () { audioHandler.playing = !audioHandler.playing; })
    nextArea.onClicked: debounced(function () { audioHandler.requestNextTrack(); })
    softerArea.onClicked: audioHandler.volume = audioHandler.volume - 1
    louderArea.onClicked: audioHandler.volume = audioHandler.volume + 1
    slider.onUserValueChanged: audioHandler.volume = Math.round(value * currentMaxVolume)
}
