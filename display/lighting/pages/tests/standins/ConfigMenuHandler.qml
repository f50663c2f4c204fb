import QtQuick 2.15

// The service login level of the configuration-menu handler.
QtObject {
    property int authLevel: 3
}
