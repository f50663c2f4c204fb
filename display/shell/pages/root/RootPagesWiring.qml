import QtQuick 2.15

// The root's answers to the warning modal and, on the outer displays, to the
// service choice and the demonstration, on the pages the root names.
Item {
    id: wiring

    property var window

    visible: false

    Connections {
        target: wiring.window.warningModalPage
        function onReauthRequested() { wiring.window.switchToPropertiesMenu(); }
        // An item showing up brings the main page back so it can be seen,
        // unless a service menu is open on either display or a live
        // demonstration runs.
        function onVisibleChanged() {
            var window = wiring.window;
            if (!window.warningModalPage.visible || !window.sessionReturnsToMain)
                return;
            if (configMenuHandler.active || configMenuHandler.otherActive)
                return;
            if (window.liveDemo && window.demoPage.state === "active")
                return;
            window.switchToMainMenu();
        }
    }

    Connections {
        target: wiring.window.outer ? wiring.window.mainPage : null
        function onServiceMenuRequested() { wiring.window.serviceChoicePage.state = "active"; }
    }

    Connections {
        target: wiring.window.serviceChoicePage
        function onServiceMenuSelected() { wiring.window.switchToPropertiesMenu(); }
        function onDemoModeSelected() {
            configMenuHandler.logout();
            wiring.window.showDemo();
        }
    }

    // A live demonstration starts and stops real sessions; the others only
    // end on any request of their page.
    Connections {
        target: wiring.window.demoPage ? wiring.window.demoPage.main : null
        function onStartRequested() {
            if (wiring.window.liveDemo)
                wiring.window.startRequested();
            else
                wiring.window.switchToMainMenu();
        }
        function onStopRequested() {
            if (wiring.window.liveDemo)
                wiring.window.stopRequested();
            else
                wiring.window.switchToMainMenu();
        }
        function onServiceMenuRequested() { wiring.window.switchToMainMenu(); }
    }

    Connections {
        target: wiring.window.demoPage && wiring.window.liveDemo ? wiring.window.demoPage.demoQuitMouseArea : null
        function onClicked() { wiring.window.switchToMainMenu(); }
    }

    Connections {
        target: wiring.window.videoPlaylistPage
        function onVideoPlaylistRequested() { wiring.window.showVideoPlaylist(); }
        function onCloseRequested() { wiring.window.switchToMainMenu(); }
    }
}
