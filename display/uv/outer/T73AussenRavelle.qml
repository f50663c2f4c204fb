import QtQuick 2.15
import "OuterWheel.js" as OuterWheel

// The wheel takes no touch while the box lies over it.
T73AussenRavelleForm {
    infoBox.wheel: wheel

    touchArea.onClicked: {
        if (infoBox.visible)
            return;
        OuterWheel.carryOut(OuterWheel.click(mouse.x, mouse.y, touchArea.width, touchArea.height, wheel),
                            infoBox, sunshineHandler);
    }
}
