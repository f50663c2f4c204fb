.pragma library

// SVG path of a rectangle from (left, top) to (right, bottom) with the
// corner radii [top left, top right, bottom right, bottom left].
function rect(left, top, right, bottom, radii) {
    var tl = radii[0], tr = radii[1], br = radii[2], bl = radii[3];
    function arc(r, x, y) {
        return r > 0 ? " A " + r + " " + r + " 0 0 1 " + x + " " + y : "";
    }
    return "M " + (left + tl) + " " + top
         + " L " + (right - tr) + " " + top + arc(tr, right, top + tr)
         + " L " + right + " " + (bottom - br) + arc(br, right - br, bottom)
         + " L " + (left + bl) + " " + bottom + arc(bl, left, bottom - bl)
         + " L " + left + " " + (top + tl) + arc(tl, left + tl, top) + " Z";
}

// SVG path of a circle.
function circle(cx, cy, r) {
    return "M " + (cx - r) + " " + cy + " A " + r + " " + r + " 0 1 0 " + (cx + r) + " " + cy
         + " A " + r + " " + r + " 0 1 0 " + (cx - r) + " " + cy + " Z";
}
