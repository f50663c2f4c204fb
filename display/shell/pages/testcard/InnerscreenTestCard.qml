import QtQuick 2.15

// The test card following the inner display's test flags.
DisplayTestCard {
    displayTest: serviceHandler.displayTestIn
    touchTest: serviceHandler.touchTestIn
    onDisplayTestEnded: serviceHandler.displayTestIn = false
    onTouchTestEnded: serviceHandler.touchTestIn = false
}
