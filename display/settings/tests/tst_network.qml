import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

Item {
    id: host
    width: 820
    height: 1200

    Item {
        id: serviceMenu
        signal resetMenuSelection(int id)
    }

    WlanMenu {
        id: wlanMenu
        anchors.fill: parent
    }

    WlanStatus {
        id: wlanStatus
        anchors.fill: parent
        visible: false
    }

    SignalSpy {
        id: keyboard
        signalName: "keyboardRequested"
    }

    SignalSpy {
        id: consent
        target: wlanMenu
        signalName: "privacyConsentRequested"
    }

    TestCase {
        name: "WlanMenu"
        when: windowShown

        function init() {
            keyboard.clear();
            consent.clear();
            wlanMenuEventHandler.available = 7;
            wlanMenuEventHandler.ethEnabled = false;
            wlanMenuEventHandler.wlanEssid = "";
            wlanMenuEventHandler.wlanPassword = "";
            wlanStatus.visible = false;
            wlanMenu.visible = true;
            wlanMenu.scrollArea.contentY = 0;
        }

        function scan(names, signals, security) {
            wlanMenuEventHandler.wlanSignals = signals;
            wlanMenuEventHandler.wlanSecurity = security;
            wlanMenuEventHandler.wlanNames = names;
        }

        // Scrolls the item into the page's view first.
        function tap(item) {
            var area = item.parent;
            while (area && area.contentY === undefined)
                area = area.parent;
            if (area) {
                var top = item.mapToItem(area.contentItem, 0, 0).y;
                area.contentY = Math.max(0, Math.min(top, area.contentHeight - area.height));
            }
            waitForRendering(item);
            mouseClick(item);
        }

        function entries() {
            return wlanMenu.wlanObjects;
        }

        function test_wifiState_data() {
            return [
                {tag: "0", state: 0, text: "Keine Verbindung"},
                {tag: "1", state: 1, text: "Verbunden"},
                {tag: "2", state: 2, text: "Gesperrt durch Captive Portal"},
                {tag: "3", state: 3, text: "Eingeschränkt"},
                {tag: "9", state: 9, text: "Unbekannt"},
            ];
        }

        function test_wifiState(data) {
            wlanMenuEventHandler.wifiConnectionState = data.state;
            compare(findChild(wlanMenu, "wifiState").text, data.text);
        }

        function test_ethernetState_data() {
            return [
                {tag: "0", state: 0, text: "Keine Verbindung"},
                {tag: "1", state: 1, text: "Verbunden"},
                {tag: "9", state: 9, text: "Unbekannt"},
            ];
        }

        function test_ethernetState(data) {
            wlanMenuEventHandler.ethConnectionState = data.state;
            compare(findChild(wlanMenu, "ethernetState").text, data.text);
        }

        // What each equipment shows, dims and enables.
        function test_available_data() {
            return [
                {tag: "Bluetooth only", available: 1, connection: false, list: false, bluetooth: true,
                 ethernet: false, wifi: false, ethernetText: "Nicht verfügbar"},
                {tag: "Wi-Fi only", available: 4, connection: true, list: true, bluetooth: false,
                 ethernet: false, wifi: true, ethernetText: "Nicht verfügbar"},
                {tag: "Wi-Fi and ethernet", available: 6, connection: true, list: true, bluetooth: false,
                 ethernet: true, wifi: true, ethernetText: "Keine Verbindung"},
                {tag: "all", available: 7, connection: true, list: true, bluetooth: true,
                 ethernet: true, wifi: true, ethernetText: "Keine Verbindung"},
            ];
        }

        function test_available(data) {
            wlanMenuEventHandler.ethConnectionState = 0;
            wlanMenuEventHandler.available = data.available;
            compare(findChild(wlanMenu, "connectionSection").visible, data.connection);
            compare(findChild(wlanMenu, "networkSection").visible, data.list);
            compare(wlanMenu.txMinusButton.enabled, data.bluetooth);
            compare(wlanMenu.txPlusButton.enabled, data.bluetooth);
            compare(wlanMenu.nameField.enabled, data.bluetooth);
            compare(wlanMenu.nameField.opacity, data.bluetooth ? 1 : 0.5);
            compare(findChild(wlanMenu, "txPowerValue").opacity, data.bluetooth ? 1 : 0.5);
            compare(wlanMenu.ethernetButton.enabled, data.ethernet);
            compare(findChild(wlanMenu, "ethernetState").opacity, data.ethernet ? 1 : 0.5);
            compare(findChild(wlanMenu, "ethernetState").text, data.ethernetText);
            compare(wlanMenu.wifiDisconnectButton.enabled, data.wifi);
            compare(findChild(wlanMenu, "joinedName").parent.opacity, data.wifi ? 1 : 0.5);
        }

        function test_signalBands_data() {
            return [
                {tag: "0", signal: 0, icon: "wifi"},
                {tag: "1", signal: 1, icon: "signal1"},
                {tag: "24", signal: 24, icon: "signal1"},
                {tag: "25", signal: 25, icon: "signal2"},
                {tag: "49", signal: 49, icon: "signal2"},
                {tag: "50", signal: 50, icon: "signal3"},
                {tag: "74", signal: 74, icon: "signal3"},
                {tag: "75", signal: 75, icon: "wifi"},
                {tag: "100", signal: 100, icon: "wifi"},
            ];
        }

        function test_signalBands(data) {
            scan(["Netz"], [data.signal], [0]);
            compare(findChild(entries()[0], "signalImage").source,
                    "qrc:/icons/servicemenu/" + data.icon + ".svg");
        }

        // Three networks, then one: entries, count and list height follow.
        function test_list() {
            scan([], [], []);
            compare(findChild(wlanMenu, "countText").text, "Keine Netzwerke gefunden");
            compare(wlanMenu.listBox.height, 60);
            compare(findChild(wlanMenu, "listSeparator").visible, false);
            scan(["Studio", "<b>Cafe</b>", "Gast"], [82, 20, 55], [2, 0, 0]);
            compare(findChild(wlanMenu, "countText").text, "3 Netzwerke gefunden");
            compare(wlanMenu.listBox.height, 240);
            compare(findChild(wlanMenu, "listSeparator").visible, true);
            var shown = entries();
            compare(shown.length, 3);
            compare(shown.map(function (e) { return e.name; }), ["Studio", "<b>Cafe</b>", "Gast"]);
            compare(shown.map(function (e) { return e.signal; }), [82, 20, 55]);
            compare(shown.map(function (e) { return e.security; }), [2, 0, 0]);
            compare(shown.map(function (e) { return e.first; }), [true, false, false]);
            compare(findChild(shown[0], "divider").visible, false);
            compare(findChild(shown[1], "divider").visible, true);
            var markup = findChild(shown[1], "networkName");
            compare(markup.textFormat, Text.PlainText);
            compare(markup.text, "<b>Cafe</b>");
            scan(["Nachbar"], [31], [2]);
            compare(findChild(wlanMenu, "countText").text, "1 Netzwerke gefunden");
            compare(wlanMenu.listBox.height, 120);
            compare(entries().length, 1);
            compare(entries()[0].name, "Nachbar");
            compare(entries()[0].signal, 31);
            compare(entries()[0].security, 2);
            tryCompare(wlanMenu.entryColumn.children, "length", 1);
        }

        // A new signal changes the entry's picture, not its signal.
        function test_signalUpdate() {
            scan(["Studio"], [82], [2]);
            wlanMenuEventHandler.wlanSignals = [30];
            compare(findChild(entries()[0], "signalImage").source, "qrc:/icons/servicemenu/signal2.svg");
            compare(entries()[0].signal, 82);
        }

        function test_joinedIcon() {
            wlanMenuEventHandler.wlanEssid = "Gast";
            scan(["Studio", "Gast"], [82, 40], [2, 0]);
            compare(wlanMenu.joinedIcon, "qrc:/icons/servicemenu/signal2.svg");
            compare(findChild(wlanMenu, "joinedName").text, "Gast");
            tap(wlanMenu.wifiDisconnectButton);
            compare(wlanMenuEventHandler.wlanEssid, "");
            compare(wlanMenu.joinedIcon, "");
            compare(findChild(wlanMenu, "joinedName").text, "-");
        }

        function test_txPower_data() {
            return [
                {tag: "minus at 3", power: 3, button: "txMinusButton", result: 2},
                {tag: "plus at 3", power: 3, button: "txPlusButton", result: 4},
                {tag: "minus at 1", power: 1, button: "txMinusButton", result: 1},
                {tag: "plus at 5", power: 5, button: "txPlusButton", result: 5},
            ];
        }

        function test_txPower(data) {
            bluetoothHandler.txPower = data.power;
            var writes = 0;
            var count = function () { writes++; };
            bluetoothHandler.txPowerChanged.connect(count);
            tap(wlanMenu[data.button]);
            bluetoothHandler.txPowerChanged.disconnect(count);
            compare(bluetoothHandler.txPower, data.result);
            compare(writes, data.result === data.power ? 0 : 1);
        }

        function test_bluetoothName() {
            keyboard.target = wlanMenu;
            tap(wlanMenu.nameField);
            compare(keyboard.count, 1);
            compare(keyboard.signalArguments[0][1], "Kabine 1");
            compare(keyboard.signalArguments[0][2], 0);
            var writes = 0;
            var count = function () { writes++; };
            bluetoothHandler.advertisementNameChanged.connect(count);
            keyboard.signalArguments[0][0]("Kabine 1");
            compare(writes, 0);
            keyboard.signalArguments[0][0]("Kabine 2");
            bluetoothHandler.advertisementNameChanged.disconnect(count);
            compare(writes, 1);
            compare(bluetoothHandler.advertisementName, "Kabine 2");
            bluetoothHandler.advertisementName = "Kabine 1";
        }

        function test_refresh() {
            var before = wlanMenuEventHandler.refreshes;
            tap(wlanMenu.refreshButton.touchArea);
            compare(wlanMenuEventHandler.refreshes, before + 1);
        }

        // The pass phrase: typed into the dialog, shown as stars, handed to
        // the consent's callback and then to the handler on acceptance only.
        function test_join_data() {
            return [
                {tag: "accepted", answer: true, essid: "Studio", password: "sonnenschein",
                 icon: "qrc:/icons/servicemenu/wifi.svg"},
                {tag: "refused", answer: false, essid: "", password: "", icon: ""},
            ];
        }

        function test_join(data) {
            wlanMenu.joinedIcon = "";
            wlanMenuEventHandler.wlanEssid = "Alt";
            scan(["Studio", "Gast"], [82, 40], [2, 0]);
            tap(entries()[0]);
            compare(wlanMenu.visible, false);
            compare(wlanStatus.visible, true);
            compare(findChild(wlanStatus, "statusName").text, "Studio");
            compare(findChild(wlanStatus, "statusSecurity").text, "Verschlüsselt");
            compare(findChild(wlanStatus, "statusSignal").source, "qrc:/icons/servicemenu/wifi.svg");
            keyboard.target = wlanStatus;
            tap(wlanStatus.passwordField);
            compare(keyboard.count, 1);
            compare(keyboard.signalArguments[0][1], "");
            compare(keyboard.signalArguments[0][2], 0);
            keyboard.signalArguments[0][0]("sonnenschein");
            compare(wlanStatus.passwordField.text, "************");
            compare(wlanStatus.passwordField.input.displayText, "************");
            tap(wlanStatus.connectButton);
            compare(wlanStatus.visible, false);
            compare(wlanStatus.passphrase, "");
            compare(consent.count, 1);
            compare(wlanMenuEventHandler.wlanEssid, "Alt");
            consent.signalArguments[0][0](data.answer);
            compare(wlanMenuEventHandler.wlanEssid, data.essid);
            verify(wlanMenuEventHandler.wlanPassword === data.password, "pass phrase written on acceptance only");
            compare(wlanMenu.joinedIcon, data.icon);
        }

        function test_joinCanceled() {
            wlanMenuEventHandler.wlanEssid = "Alt";
            scan(["Gast"], [40], [0]);
            tap(entries()[0]);
            compare(findChild(wlanStatus, "statusSecurity").text, "Unverschlüsselt");
            keyboard.target = wlanStatus;
            tap(wlanStatus.passwordField);
            keyboard.signalArguments[0][0]("abc");
            compare(wlanStatus.passwordField.text, "***");
            tap(wlanStatus.cancelButton);
            compare(wlanStatus.visible, false);
            compare(wlanMenu.visible, true);
            compare(wlanStatus.passphrase, "");
            compare(consent.count, 0);
            compare(wlanMenuEventHandler.wlanEssid, "Alt");
            compare(wlanMenuEventHandler.wlanPassword, "");
            // The next request opens with an empty field.
            tap(entries()[0]);
            compare(wlanStatus.passwordField.text, "");
        }

        function test_ethernet() {
            tap(wlanMenu.ethernetButton);
            compare(consent.count, 1);
            compare(wlanMenuEventHandler.ethEnabled, false);
            consent.signalArguments[0][0](true);
            compare(wlanMenuEventHandler.ethEnabled, true);
            compare(wlanMenu.ethernetButton.text, "Trennen");
            tap(wlanMenu.ethernetButton);
            compare(consent.count, 1);
            compare(wlanMenuEventHandler.ethEnabled, false);
            compare(wlanMenu.ethernetButton.text, "Verbinden");
        }
    }
}
