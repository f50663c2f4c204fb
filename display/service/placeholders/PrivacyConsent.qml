import QtQuick 2.15

// Stands in the privacy consent's place: the callback the frame gives it.
Item {
    property var callback
}
