import QtQuick 2.15

// Demonstration of the T73 inner display.
DemoPage {
    form: form
    startPanel: "general"

    T73OuterscreenDemoForm {
        id: form
        anchors.fill: parent
    }
}
