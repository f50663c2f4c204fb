import QtQuick 2.15

// The MQTT handler: the broker settings and the status; `writes` lists
// what the page wrote, as [name, value].
QtObject {
    property string server: "broker.local"
    property int port: 1883
    property string username: "kabine"
    property string password: "brokergeheim"
    property string topic: "cabins/1"
    property int status: 0
    property var writes: []

    onServerChanged: writes.push(["server", server])
    onPortChanged: writes.push(["port", port])
    onUsernameChanged: writes.push(["username", username])
    onPasswordChanged: writes.push(["password", password])
    onTopicChanged: writes.push(["topic", topic])
}
