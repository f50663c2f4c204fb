import QtQuick 2.15

// Stands in a sub-panel's place (web-radio stations, playlist) until it
// exists: empty.
Item {
}
