import QtQuick 2.15
import "OuterWheel.js" as OuterWheel

// The wheel takes no touch while a box or a sensor dialog lies over it.
T73AussenSelectForm {
    infoBox.wheel: wheel

    touchArea.onClicked: {
        if (infoBox.visible || sensorModal.visible || sensorStatusModal.visible)
            return;
        OuterWheel.carryOut(OuterWheel.click(mouse.x, mouse.y, touchArea.width, touchArea.height, wheel),
                            infoBox, sunshineHandler);
    }

    resetArea.onClicked: tanningHandler.sensorResetMeasurement()
}
