.pragma library
.import "../../widgets/tests/waits.js" as Waits

// Touches for the key tests. Another window taking the focus (other display
// tests share the Xvfb) cancels a touch: such a touch did nothing, so it is
// given again. The 120 ms debounce runs on the animation clock, which a
// loaded machine slows against wall time: waits ask the key itself.

var attempts = 10;

// Waits until the key types again.
function settle(test, key) {
    var timer = Waits.timerOf(key, 120);
    test.verify(timer !== null, "key has a debounce");
    test.tryVerify(function () { return !timer.running; }, 10000, "debounce of the key ran out");
}

// Runs touch(), which presses and releases item, until no cancel came between.
function uncanceled(test, item, touch) {
    for (var i = 0; i < attempts; i++) {
        var canceled = false;
        var onCanceled = function () { canceled = true; };
        item.touchArea.canceled.connect(onCanceled);
        touch();
        item.touchArea.canceled.disconnect(onCanceled);
        if (!canceled)
            return;
    }
    test.fail("every touch on " + item + " was canceled");
}

function tap(test, item, x, y) {
    x = x === undefined ? item.width / 2 : x;
    y = y === undefined ? item.height / 2 : y;
    uncanceled(test, item, function () {
        test.mousePress(item, x, y);
        test.mouseRelease(item, x, y);
    });
}

// Presses until the touch area reports the hold (a touch canceled before
// it is given again), waits extra ms, releases.
function hold(test, item, x, y) {
    x = x === undefined ? item.width / 2 : x;
    y = y === undefined ? item.height / 2 : y;
    for (var i = 0; i < attempts; i++) {
        var held = false;
        var onHeld = function () { held = true; };
        item.touchArea.pressAndHold.connect(onHeld);
        test.mousePress(item, x, y);
        // Polled finely: a release right after the hold must come within
        // the debounce the hold starts.
        var deadline = Date.now() + 10000;
        while (!held && item.touchArea.pressed && Date.now() < deadline)
            test.wait(5);
        test.verify(held || !item.touchArea.pressed, "press held or canceled");
        item.touchArea.pressAndHold.disconnect(onHeld);
        if (held)
            return;
    }
    test.fail("every press on " + item + " was canceled before the hold");
}

function holdAndRelease(test, item, extra) {
    hold(test, item);
    test.wait(extra || 0);
    test.mouseRelease(item, item.width / 2, item.height / 2);
}

// Takes a held touch away from the key as another window would.
function cancel(test, item) {
    Waits.cancelTouch(test, item, item.touchArea);
}
