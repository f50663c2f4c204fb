import QtQuick 2.15

QtObject {
    property bool aircon: false
    property bool selectable: true
    property bool condensateLevel: true
    property int available: 1
}
