.pragma library

// The sun's path between sunrise and sunset: a quadratic curve through the
// touch area (width w, height h) and the handle placed on it. The inner and
// the outer control differ only in the curve's three points.

// Points of the inner control's arc.
function innerPoints(w, h) {
    return {
        p0: {x: 20, y: h - 50},
        p1: {x: w / 2, y: -0.75 * (h - 35)},
        p2: {x: w - 20, y: h - 50}
    };
}

// The curve's height above x: t = x / w clamped to 0..1.
function curveY(x, w, points) {
    var t = w > 0 ? Math.min(Math.max(x / w, 0), 1) : 0;
    return (points.p0.y - 2 * points.p1.y + points.p2.y) * t * t
            + (-2 * points.p0.y + 2 * points.p1.y) * t + points.p0.y;
}

// The handle's centre for a value of 0 to 1.
function handleCentre(value, w, points) {
    var x = value * w;
    return {x: x, y: curveY(x, w, points)};
}

// The value a touch at (x, y) asks for, or -1 outside the area.
function valueAt(x, y, w, h) {
    if (w <= 0 || x < 0 || x > w || y < 0 || y > h)
        return -1;
    return x / w;
}

// The arc and its three tick marks as one SVG path.
function arcPath(points) {
    var p0 = points.p0, p1 = points.p1, p2 = points.p2;
    return "M " + p0.x + " " + p0.y + " Q " + p1.x + " " + p1.y + " " + p2.x + " " + p2.y
            + " M " + (p0.x - 10) + " " + p0.y + " L " + (p0.x + 10) + " " + p0.y
            + " M " + p1.x + " 0 L " + p1.x + " 18"
            + " M " + (p2.x - 10) + " " + p2.y + " L " + (p2.x + 10) + " " + p2.y;
}
