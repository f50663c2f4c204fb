.pragma library
.import QtQuick.Window 2.15 as QW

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

// Takes the touch on area away as another window does when it takes the
// focus: the area gets a cancel, never its release. item's window has the
// focus again afterwards.
function cancelTouch(test, item, area) {
    var own = item.QW.Window.window;
    own.requestActivate();
    test.tryVerify(function () { return own.active; }, 10000, "own window active");
    test.verify(area.pressed, "a touch to take away");
    var other = Qt.createQmlObject("import QtQuick.Window 2.15; Window { width: 40; height: 40; visible: true }",
                                   item);
    other.requestActivate();
    test.tryVerify(function () { return !area.pressed; }, 10000, "touch canceled");
    other.destroy();
    own.requestActivate();
    test.tryVerify(function () { return own.active; }, 10000, "own window active again");
}
