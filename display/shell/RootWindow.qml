import QtQuick 2.15
import QtQuick.Window 2.15
import "Writes.js" as Writes

// The display's only window: black, with the faces every page uses, the
// stack of pages the root documents put into it, the switches between them
// and the keepalive that tells centrald this display is alive.
Window {
    id: window

    property int keepaliveInterval: 1000
    // The standing cabin lays its pages out upright and turns them.
    property bool portrait: false
    // Outer displays ask for the service choice, not the properties menu.
    property bool outer: false
    // Whether a session start returns the display to its main page.
    property bool sessionReturnsToMain: true
    // The standing cabin's service menu keeps no menu selection to reset.
    property bool serviceMenuResets: true

    // The pages the switches act on, named by the root documents.
    property Item mainPage
    property Item serviceMenuPage
    property Item propertiesMenuPage
    property Item warningModalPage
    // The outer roots' demonstration and service choice.
    property Item demoPage
    property Item serviceChoicePage
    // The outer roots' full-screen video playlist, and whether the T73 kind
    // of display shows it too.
    property Item videoPlaylistPage
    property bool videoOnT73: false
    readonly property bool videoPlaylistShowable: videoPlaylistPage !== null
        && (videoMenuHandler.available === videoMenuHandler.DISPLAY_VIDEO
            || (videoOnT73 && videoMenuHandler.available === videoMenuHandler.DISPLAY_T73))
    // The plain outer display's demonstration runs real sessions and stays
    // on while an error shows.
    property bool liveDemo: false

    default property alias pages: frame.data

    // Re-emitted start and stop requests of the main page; the tanning
    // handler connects them to its start and stop.
    signal startRequested()
    signal stopRequested()

    function hideVideoPlaylist() {
        if (videoPlaylistPage)
            videoPlaylistPage.visible = false;
    }

    // Each switch completes also when centrald refuses its write of the
    // menu flag; the refusal is raised at its end.
    function switchToPropertiesMenu() {
        const refused = Writes.tried(() => serviceMenuPage.active(true));
        propertiesMenuPage.state = "active";
        serviceMenuPage.state = "inactive";
        mainPage.state = "inactive";
        if (demoPage)
            demoPage.state = "inactive";
        hideVideoPlaylist();
        Writes.raise(refused);
    }

    function switchToServiceMenu() {
        const refused = Writes.tried(() => serviceMenuPage.active(true));
        serviceMenuPage.state = "active";
        propertiesMenuPage.state = "inactive";
        mainPage.state = "inactive";
        if (demoPage)
            demoPage.state = "inactive";
        hideVideoPlaylist();
        Writes.raise(refused);
    }

    function switchToMainMenu() {
        const refused = Writes.tried(() => serviceMenuPage.active(false));
        propertiesMenuPage.state = "inactive";
        serviceMenuPage.state = "inactive";
        if (serviceMenuResets)
            serviceMenuPage.resetMenu();
        mainPage.state = "active";
        if (demoPage)
            demoPage.state = "inactive";
        hideVideoPlaylist();
        Qt.inputMethod.hide();
        Writes.raise(refused);
    }

    function showDemo() {
        const refused = Writes.tried(() => serviceMenuPage.active(false));
        propertiesMenuPage.state = "inactive";
        serviceMenuPage.state = "inactive";
        mainPage.state = "inactive";
        hideVideoPlaylist();
        demoPage.state = "active";
        Writes.raise(refused);
    }

    function showVideoPlaylist() {
        if (!videoPlaylistShowable)
            return;
        const refused = Writes.tried(() => configMenuHandler.active = false);
        propertiesMenuPage.state = "inactive";
        serviceMenuPage.state = "inactive";
        if (serviceMenuResets)
            serviceMenuPage.resetMenu();
        mainPage.state = "inactive";
        demoPage.state = "inactive";
        videoPlaylistPage.visible = true;
        Writes.raise(refused);
    }

    visible: true
    color: "#000000"

    FontLoader {
        source: "qrc:/FuturaBook.ttf"
    }
    FontLoader {
        objectName: "systemFont"
        source: systemFontSource
    }

    // Upright pages turned by 270 degrees about the frame's top-left corner,
    // which stands at the window's bottom-left corner, cover the window.
    Item {
        id: frame
        x: 0
        y: window.portrait ? window.height : 0
        width: window.portrait ? window.height : window.width
        height: window.portrait ? window.width : window.height
        rotation: window.portrait ? 270 : 0
        transformOrigin: Item.TopLeft
    }

    Connections {
        target: window.mainPage
        function onStartRequested() { window.startRequested(); }
        function onStopRequested() { window.stopRequested(); }
        function onServiceMenuRequested() {
            if (!window.outer)
                window.switchToPropertiesMenu();
        }
    }

    Connections {
        target: window.propertiesMenuPage
        function onServiceMenuEnterRequest(code) {
            if (configMenuHandler.authenticate(code) !== 0)
                window.switchToServiceMenu();
        }
        function onCloseRequested(ask_save) {
            configMenuHandler.logout();
            window.switchToMainMenu();
        }
    }

    Connections {
        target: window.serviceMenuPage
        function onCloseRequested(ask_save) {
            configMenuHandler.logout();
            window.switchToMainMenu();
        }
    }

    Connections {
        target: tanningHandler
        enabled: window.sessionReturnsToMain
        function onTanningChanged(tanning) {
            if (tanning)
                window.switchToMainMenu();
        }
    }

    RootPagesWiring {
        window: window
    }

    Timer {
        interval: window.keepaliveInterval
        running: true
        repeat: true
        onTriggered: plainActivityFilter.sendFrontendKeepalive()
    }
}
