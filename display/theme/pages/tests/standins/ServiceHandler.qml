import QtQuick 2.15

// The display-test flags of the service handler.
QtObject {
    property bool displayTestOut: false
    property bool touchTestOut: false
    property bool displayTestIn: false
    property bool touchTestIn: false
}
