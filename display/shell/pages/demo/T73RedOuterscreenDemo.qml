import QtQuick 2.15

// Demonstration of the T73 red-light inner display.
DemoPage {
    form: form
    startPanel: "light"

    T73RedOuterscreenDemoForm {
        id: form
        anchors.fill: parent
    }
}
