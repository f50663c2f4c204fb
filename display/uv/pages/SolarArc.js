.pragma library

// The sun's path between sunrise and sunset: a quadratic curve through the
// touch area (width w, height h) and the handle placed on it. An arc is
// {p0, p1, p2, inset, tick, lift}: the curve's three points, the margin
// left and right where touches count for nothing, the span of the noon
// tick and how far the handle's curve lies below the drawn one at its ends
// and its top.

// The inner control's arc.
function innerArc(w, h) {
    return {
        p0: {x: 20, y: h - 50},
        p1: {x: w / 2, y: -0.75 * (h - 35)},
        p2: {x: w - 20, y: h - 50},
        inset: 0,
        tick: {top: 0, bottom: 18},
        lift: {ends: 0, top: 0}
    };
}

// The outer control's arc: the handle runs between the end ticks on a
// steeper curve.
function outerArc(w, h) {
    return {
        p0: {x: 50, y: h - 55},
        p1: {x: w / 2, y: -0.75 * (h - 45)},
        p2: {x: w - 50, y: h - 55},
        inset: 50,
        tick: {top: 7, bottom: 25},
        lift: {ends: 30, top: -25}
    };
}

// The curve's height above x: t = x / w clamped to 0..1.
function curveY(x, w, y0, y1, y2) {
    var t = w > 0 ? Math.min(Math.max(x / w, 0), 1) : 0;
    return (y0 - 2 * y1 + y2) * t * t + (-2 * y0 + 2 * y1) * t + y0;
}

// The handle's centre for a value of 0 to 1.
function handleCentre(value, w, arc) {
    var x = value * (w - 2 * arc.inset) + arc.inset;
    return Qt.point(x, curveY(x, w, arc.p0.y + arc.lift.ends, arc.p1.y + arc.lift.top, arc.p2.y + arc.lift.ends));
}

// The value a touch at (x, y) asks for, or -1 outside the area.
function valueAt(x, y, w, h, arc) {
    if (w <= 2 * arc.inset || x < arc.inset || x > w - arc.inset || y < 0 || y > h)
        return -1;
    return (x - arc.inset) / (w - 2 * arc.inset);
}

// Tells the control's host where the user put the sun.
function report(control, mouse, w, h, arc) {
    var value = valueAt(mouse.x, mouse.y, w, h, arc);
    if (value >= 0)
        control.userValueChanged(value);
}

// The arc and its three tick marks as one SVG path.
function arcPath(arc) {
    var p0 = arc.p0, p1 = arc.p1, p2 = arc.p2;
    return "M " + p0.x + " " + p0.y + " Q " + p1.x + " " + p1.y + " " + p2.x + " " + p2.y
            + " M " + (p0.x - 10) + " " + p0.y + " L " + (p0.x + 10) + " " + p0.y
            + " M " + p1.x + " " + arc.tick.top + " L " + p1.x + " " + arc.tick.bottom
            + " M " + (p2.x - 10) + " " + p2.y + " L " + (p2.x + 10) + " " + p2.y;
}
