import QtQuick 2.15

// The display language of the language handler.
QtObject {
    property int language: 0
    readonly property var langIds: ["English", "Deutsch"]
}
