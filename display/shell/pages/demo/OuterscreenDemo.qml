import QtQuick 2.15

// Demonstration of the plain inner display, with its own quit button.
DemoPage {
    readonly property Item demoQuitMouseArea: form.demoQuitMouseArea

    form: form
    startPanel: "general"

    OuterscreenDemoForm {
        id: form
        anchors.fill: parent
    }
}
