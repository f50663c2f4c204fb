import QtQuick 2.15

// The T73 inner main page filling the outer display.
Rectangle {
    id: form

    property alias main: main

    color: "#000000"

    T73InnerscreenMain {
        id: main
        objectName: "demoMain"
        anchors.fill: parent
    }
}
