.pragma library
.import "WheelAngle.js" as WheelAngle

// The programme wheels of the red-light outer display: which programme the
// angle of a click round the wheel's centre selects.

function clickAngle(x, y, w, h) {
    return WheelAngle.polar(x, y, w, h).angle;
}

// The programme of the first segment whose range holds the angle; the
// segment without a range takes every other angle.
function programmeAt(angle, segments) {
    var fallback = 0;
    for (var i = 0; i < segments.length; ++i) {
        var range = segments[i].range;
        if (!range) {
            fallback = segments[i].code;
            continue;
        }
        var above = range.lowIncluded ? angle >= range.low : angle > range.low;
        if (above && angle < range.high)
            return segments[i].code;
    }
    return fallback;
}
