import QtQuick 2.15

// The clock of the main-screen panels, or the elapsed time of the session
// while one runs or its time is still set. The colon blinks at 1 Hz; the
// numbers of a finished session blink instead, with a steady colon.
TimeComponent {
    id: time

    // Marker position and rotation per second: x, y and degrees for the
    // entries up to `last`, walking clockwise round the frame from the top.
    readonly property var timeLutRows: [
        {last: 7, x: (k, w, h) => w / 2 + k * w / 17, y: (k, w, h) => 2, r: 0},
        {last: 8, x: (k, w, h) => w - 20, y: (k, w, h) => 3, r: 45},
        {last: 20, x: (k, w, h) => w - 17, y: (k, w, h) => (k - 7) * h / 17 - 2, r: 90},
        {last: 21, x: (k, w, h) => w - 20, y: (k, w, h) => h - 19, r: 135},
        {last: 29, x: (k, w, h) => w / 2 + (29 - k) * w / 17, y: (k, w, h) => h - 17, r: 180},
        {last: 37, x: (k, w, h) => w / 2 - (k - 30) * w / 17 - 12, y: (k, w, h) => h - 17, r: 180},
        {last: 38, x: (k, w, h) => 4, y: (k, w, h) => h - 19, r: 225},
        {last: 50, x: (k, w, h) => 2, y: (k, w, h) => (52 - k) * h / 17 - 2, r: 270},
        {last: 51, x: (k, w, h) => 4, y: (k, w, h) => 3, r: 315},
        {last: 59, x: (k, w, h) => w / 2 - (59 - k) * w / 16 - 12, y: (k, w, h) => 2, r: 0}
    ]

    function buildTimeLut(w, h) {
        var lut = [];
        var row = 0;
        for (var k = 0; k < 60; k++) {
            while (k > timeLutRows[row].last)
                row++;
            var entry = timeLutRows[row];
            lut.push([entry.x(k, w, h), entry.y(k, w, h), entry.r]);
        }
        return lut;
    }

    function blink() {
        lastBlink = Date.now();
        if (showElapsed && !tanningHandler.tanning) {
            numbersShown = !numbersShown;
            colonShown = true;
        } else {
            numbersShown = true;
            colonShown = !colonShown;
        }
    }

    timeLut: buildTimeLut(width, height)
    secondPoint.x: timeLut[markerSecond][0]
    secondPoint.y: timeLut[markerSecond][1]
    secondPoint.rotation: timeLut[markerSecond][2]

    // The half-second steps keep in phase with the marker's second, so that
    // both change in one frame: a new second restarts the timer and takes
    // the step due about now, unless the timer has just taken it.
    property double lastBlink: 0

    onMarkerSecondChanged: {
        if (Date.now() - lastBlink >= 250)
            blink();
        blinker.restart();
    }

    Timer {
        id: blinker
        interval: 500
        running: true
        repeat: true
        onTriggered: time.blink()
    }

    NumberAnimation {
        id: slideIn
        target: time.slide
        property: "y"
        to: 0
        duration: 250
    }

    Component.onCompleted: {
        slide.y = 500 - y;
        slideIn.start();
    }
}
