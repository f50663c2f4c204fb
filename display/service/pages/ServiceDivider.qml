import QtQuick 2.15

// The thin line between the rows of a service box.
Rectangle {
    width: parent ? parent.width : 720
    height: 1
    color: "#dddddd"
}
