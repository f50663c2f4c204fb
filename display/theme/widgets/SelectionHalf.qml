import QtQuick 2.15

// One half of an on/off or level selection, drawn over the whole widget:
// half its height, outer corners rounded, with a round cut-out of 5/14 of
// the width around the centre.
OutlineShape {
    id: half

    property bool upper: true

    readonly property real cut: width * 5 / 14

    function path(w, h, r, upper) {
        var mid = h / 2;
        var cx = w / 2;
        if (upper) {
            var top = mid - 1;
            return "M 0 " + top + " L 0 10 A 10 10 0 0 1 10 0 L " + (w - 10) + " 0 A 10 10 0 0 1 " + w + " 10 L "
                 + w + " " + top + " L " + (cx + r) + " " + top + " A " + r + " " + r + " 0 0 0 " + (cx - r) + " "
                 + top + " Z";
        }
        var bottom = mid + 1;
        return "M 0 " + bottom + " L " + (cx - r) + " " + bottom + " A " + r + " " + r + " 0 0 0 " + (cx + r) + " "
             + bottom + " L " + w + " " + bottom + " L " + w + " " + (h - 10) + " A 10 10 0 0 1 " + (w - 10) + " " + h
             + " L 10 " + h + " A 10 10 0 0 1 0 " + (h - 10) + " Z";
    }

    svgPath: path(width, height, cut, upper)

    Behavior on fillColor {
        ColorAnimation { duration: 200 }
    }
}
