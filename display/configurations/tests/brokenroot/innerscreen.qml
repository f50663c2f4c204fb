import QtQuick 2.15
import QtQuick.Window 2.15

// A root document whose object cannot be created.
Window {
    visible: true
    NoSuchItem {
    }
}
