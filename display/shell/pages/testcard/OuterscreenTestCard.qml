import QtQuick 2.15

// The test card following the outer display's test flags.
DisplayTestCard {
    displayTest: serviceHandler.displayTestOut
    touchTest: serviceHandler.touchTestOut
    onDisplayTestEnded: serviceHandler.displayTestOut = false
    onTouchTestEnded: serviceHandler.touchTestOut = false
}
