import QtQuick 2.15
import "RedWheel.js" as Wheel

// Every click selects a programme, wherever it lands.
RedWheelForm {
    touchArea.onClicked: {
        var angle = Wheel.clickAngle(mouse.x, mouse.y, touchArea.width, touchArea.height);
        sunshineHandler.redPerformance = Wheel.programmeAt(angle, segments);
    }
}
