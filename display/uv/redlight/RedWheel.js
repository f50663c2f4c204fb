.pragma library

// The programme wheels of the red-light outer display: where a click lies
// round the wheel's centre, and which programme its angle selects.

// The angle in radians, clockwise from straight up, of (x, y) round the
// centre of a w by h area.
function clickAngle(x, y, w, h) {
    var dx = x - w / 2;
    var dy = y - h / 2;
    var length = Math.sqrt(dx * dx + dy * dy);
    if (length === 0)
        return 0;
    var angle = Math.acos(Math.max(-1, Math.min(1, -dy / length)));
    return x < w / 2 ? 2 * Math.PI - angle : angle;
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
