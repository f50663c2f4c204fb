import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

Item {
    id: host
    width: 820
    height: 800

    MQTTMenu {
        id: page
        anchors.fill: parent
    }

    SignalSpy {
        id: keyboard
        target: page
        signalName: "keyboardRequested"
    }

    TestCase {
        name: "MQTTMenu"
        when: windowShown

        function init() {
            keyboard.clear();
            mqttHandler.writes = [];
        }

        function test_status_data() {
            return [
                {tag: "0", status: 0, text: "Nicht verbunden", color: "#fec900"},
                {tag: "1", status: 1, text: "Nicht konfiguriert", color: "#ffffff"},
                {tag: "2", status: 2, text: "Fehler", color: "#ff0000"},
                {tag: "3", status: 3, text: "OK", color: "#00ff00"},
                {tag: "5", status: 5, text: "Nicht verbunden", color: "#fec900"},
            ];
        }

        function test_status(data) {
            mqttHandler.status = data.status;
            compare(findChild(page, "statusText").text, data.text);
            verify(Qt.colorEqual(findChild(page, "statusIndicator").color, data.color));
        }

        // Opens the keyboard for a field and confirms `entry` on it.
        function enter(field, entry) {
            var target = findChild(page, field);
            page.scrollArea.contentY = 0;
            waitForRendering(page);
            mouseClick(target);
            compare(keyboard.count, 1, field);
            keyboard.signalArguments[0][0](entry);
            return keyboard.signalArguments[0];
        }

        // A port only for a whole number from 0 to 65535.
        function test_port_data() {
            return [
                {tag: "1234", entry: "1234", written: [["port", 1234]]},
                {tag: "0042", entry: "0042", written: [["port", 42]]},
                {tag: "0", entry: "0", written: [["port", 0]]},
                {tag: "65535", entry: "65535", written: [["port", 65535]]},
                {tag: "empty", entry: "", written: []},
                {tag: "abc", entry: "abc", written: []},
                {tag: "-1", entry: "-1", written: []},
                {tag: "70000", entry: "70000", written: []},
                {tag: "65536", entry: "65536", written: []},
                {tag: "12.5", entry: "12.5", written: []},
            ];
        }

        function test_port(data) {
            mqttHandler.port = 1883;
            mqttHandler.writes = [];
            var request = enter("portField", data.entry);
            compare(request[1], "1883");
            compare(request[2], 1);
            compare(mqttHandler.writes, data.written);
        }

        function test_textFields_data() {
            return [
                {tag: "server", field: "serverField", name: "server", initial: "broker.local"},
                {tag: "username", field: "usernameField", name: "username", initial: "kabine"},
                {tag: "topic", field: "topicField", name: "topic", initial: "cabins/1"},
                {tag: "password", field: "passwordField", name: "password", initial: ""},
            ];
        }

        function test_textFields(data) {
            var request = enter(data.field, "neu");
            compare(request[1], data.initial);
            compare(request[2], 0);
            compare(mqttHandler.writes, [[data.name, "neu"]]);
        }

        // One star per character of the stored password; never the password.
        function test_passwordShowsStars() {
            mqttHandler.password = "brokergeheim";
            var field = findChild(page, "passwordField");
            compare(field.text, "************");
            compare(field.input.displayText, "************");
            mqttHandler.password = "";
            compare(field.text, "");
        }
    }
}
