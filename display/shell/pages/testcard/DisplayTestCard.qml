import QtQuick 2.15

// The display and touch test: shown while either test flag is set. Clicks
// step through the colours; during the touch test a held touch draws its
// path. A double click ends the running test.
DisplayTestCardForm {
    id: card

    property bool displayTest: false
    property bool touchTest: false

    signal displayTestEnded()
    signal touchTestEnded()

    readonly property var colors: ["#fff", "#000", "#f00", "#0f0", "#00f"]
    property int colorIndex: 0
    property point lastPoint
    // Lines not yet on the canvas, and whether it is to be wiped first.
    property var pendingLines: []
    property bool wipe: false

    visible: displayTest || touchTest
    color: colors[colorIndex % colors.length]

    mouseArea.onClicked: {
        if (!touchTest)
            colorIndex++;
    }
    mouseArea.onPressed: lastPoint = Qt.point(mouse.x, mouse.y)
    mouseArea.onPositionChanged: {
        if (!touchTest)
            return;
        pendingLines.push([lastPoint.x, lastPoint.y, mouse.x, mouse.y]);
        lastPoint = Qt.point(mouse.x, mouse.y);
        canvas.requestPaint();
    }
    mouseArea.onDoubleClicked: {
        if (touchTest) {
            pendingLines = [];
            wipe = true;
            canvas.requestPaint();
            touchTestEnded();
        } else {
            colorIndex = 0;
            displayTestEnded();
        }
    }

    canvas.onPaint: {
        var context = canvas.getContext("2d");
        if (wipe) {
            context.reset();
            wipe = false;
        }
        context.lineWidth = 3;
        context.strokeStyle = "#fec900";
        context.beginPath();
        pendingLines.forEach(function (line) {
            context.moveTo(line[0], line[1]);
            context.lineTo(line[2], line[3]);
        });
        context.stroke();
        pendingLines = [];
    }
}
