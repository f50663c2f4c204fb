import QtQuick 2.15
import "OuterWheel.js" as OuterWheel

// "Back" closes the box; "Select" takes the programme shown and then closes
// it, so a refused write leaves it open.
WheelInfoBoxForm {
    id: box

    // The wheel whose programmes the box tells about, and the one shown, or
    // -1 while the box is closed.
    property var wheel
    property int selection: -1
    readonly property var row: wheel ? OuterWheel.segmentOf(wheel, selection) : null

    visible: selection > -1
    caption: row ? row.caption : ""
    text: row ? row.text : ""

    backArea.onClicked: selection = -1
    selectArea.onClicked: {
        sunshineHandler.intensity = selection;
        selection = -1;
    }
}
