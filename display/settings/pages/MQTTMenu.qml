import QtQuick 2.15

// Each field is typed on the keyboard and written as entered; the password
// keyboard opens empty. A port is written only when the entry is a whole
// number a port can be.
MQTTMenuForm {
    id: panel

    signal keyboardRequested(var callback, string text, int mode)

    // The port of an entry, or -1 when it names none ("0042" is 42).
    function portOf(entry) {
        if (!/^[0-9]+$/.test(entry))
            return -1;
        var port = parseInt(entry, 10);
        return port <= 65535 ? port : -1;
    }

    function writePort(entry) {
        var port = portOf(entry);
        if (port >= 0)
            mqttHandler.port = port;
    }

    serverField.onClicked: keyboardRequested(function (entry) { mqttHandler.server = entry; }, mqttHandler.server, 0)
    portField.onClicked: keyboardRequested(writePort, mqttHandler.port.toString(), 1)
    usernameField.onClicked: keyboardRequested(function (entry) { mqttHandler.username = entry; }, mqttHandler.username, 0)
    passwordField.onClicked: keyboardRequested(function (entry) { mqttHandler.password = entry; }, "", 0)
    topicField.onClicked: keyboardRequested(function (entry) { mqttHandler.topic = entry; }, mqttHandler.topic, 0)
}
