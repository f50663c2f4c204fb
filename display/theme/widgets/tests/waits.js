.pragma library

// Waits that hold on a loaded machine shared with other display tests.

// The widget's own Timer of the given interval: tests wait on it rather than
// on wall time, since the animation clock that drives it falls behind on a
// loaded machine.
function timerOf(item, interval) {
    for (var i = 0; i < item.data.length; i++) {
        var timer = item.data[i];
        if (timer.interval === interval && timer.running !== undefined)
            return timer;
    }
    return null;
}

// Keeps the touch on area until done() holds. Another window taking the
// focus (the display tests share one Xvfb) cancels a touch, and a canceled
// touch does nothing: press() gives it again.
function holdUntil(test, area, press, done) {
    for (var attempt = 0; attempt < 10; attempt++) {
        test.tryVerify(function () { return done() || !area.pressed; }, 10000, "held or canceled");
        if (done())
            return;
        press();
    }
    test.fail("every touch was canceled");
}
