.pragma library
.import "WheelAngle.js" as WheelAngle

// The programme wheels of the T73 outer display. A wheel is
// {ring: {inner, outer}, segments: [{programme, low, high, lowIncluded,
// highIncluded}]}: a click on the ring (strictly between its radii) asks
// about the programme of the segment hit, anywhere else it chooses it.

function segmentAt(angle, segments) {
    for (var i = 0; i < segments.length; ++i) {
        var s = segments[i];
        var above = s.lowIncluded ? angle >= s.low : angle > s.low;
        var below = s.highIncluded ? angle <= s.high : angle < s.high;
        if (above && below)
            return s.programme;
    }
    return -1;
}

// What a click at (x, y) on a w by h wheel does: {programme, info};
// programme -1 when it hits no segment, info true on the ring.
function click(x, y, w, h, wheel) {
    var at = WheelAngle.polar(x, y, w, h);
    return {
        programme: segmentAt(at.angle, wheel.segments),
        info: at.radius > wheel.ring.inner && at.radius < wheel.ring.outer
    };
}

// The row of the wheel's table for a programme, or null.
function segmentOf(wheel, programme) {
    for (var i = 0; i < wheel.segments.length; ++i) {
        if (wheel.segments[i].programme === programme)
            return wheel.segments[i];
    }
    return null;
}

// Carries a click out: on the ring the box shows the programme; elsewhere
// the programme is written and then the box closes, so a refused write
// leaves it as it was.
function carryOut(hit, infoBox, sunshineHandler) {
    if (hit.programme < 0)
        return;
    if (hit.info) {
        infoBox.selection = hit.programme;
        return;
    }
    sunshineHandler.intensity = hit.programme;
    infoBox.selection = -1;
}
