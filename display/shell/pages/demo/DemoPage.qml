import QtQuick 2.15
import "MainPages.js" as MainPages

// A demonstration of the inner display on an outer one: the form embeds the
// inner main page, fully live, which starts on `startPanel` with no side-bar
// button marked. Its requests are handled by the root.
SlidingPage {
    id: demo

    property Item form
    property string startPanel
    readonly property Item main: form.main

    Component.onCompleted: {
        MainPages.showPanel(main.panelSwitch, startPanel, false);
        main.sideBarLeft.state = "inactive1";
    }
}
