import QtQuick 2.15

// One half of an on/off or level selection, drawn over the whole widget:
// half its height, outer corners rounded, with a round cut-out of 5/14 of
// the width around the centre.
OutlineShape {
    id: half

    property bool upper: true

    readonly property real cut: width * 5 / 14

    // Outer edges kept `inset` inside the item; the edges along the middle
    // and the cut-out lie inside it anyway.
    function path(w, h, r, upper, i) {
        var mid = h / 2;
        var cx = w / 2;
        if (upper) {
            var top = mid - 1;
            return "M " + i + " " + top + " L " + i + " " + (i + 10) + " A 10 10 0 0 1 " + (i + 10) + " " + i
                 + " L " + (w - i - 10) + " " + i + " A 10 10 0 0 1 " + (w - i) + " " + (i + 10) + " L " + (w - i)
                 + " " + top + " L " + (cx + r) + " " + top + " A " + r + " " + r + " 0 0 0 " + (cx - r) + " " + top
                 + " Z";
        }
        var bottom = mid + 1;
        return "M " + i + " " + bottom + " L " + (cx - r) + " " + bottom + " A " + r + " " + r + " 0 0 0 "
             + (cx + r) + " " + bottom + " L " + (w - i) + " " + bottom + " L " + (w - i) + " " + (h - i - 10)
             + " A 10 10 0 0 1 " + (w - i - 10) + " " + (h - i) + " L " + (i + 10) + " " + (h - i)
             + " A 10 10 0 0 1 " + i + " " + (h - i - 10) + " Z";
    }

    svgPath: path(width, height, cut, upper, inset)
}
