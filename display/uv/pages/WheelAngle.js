.pragma library

// Where a click lies round the centre of a w by h area: its distance from
// the centre and its angle in radians, clockwise from straight up (0 to
// 2π). The centre itself has no direction: its angle is NaN, which lies in
// no segment.
function polar(x, y, w, h) {
    var dx = x - w / 2;
    var dy = y - h / 2;
    var radius = Math.sqrt(dx * dx + dy * dy);
    if (radius === 0)
        return {radius: 0, angle: NaN};
    var angle = Math.acos(Math.max(-1, Math.min(1, -dy / radius)));
    return {radius: radius, angle: x < w / 2 ? 2 * Math.PI - angle : angle};
}
