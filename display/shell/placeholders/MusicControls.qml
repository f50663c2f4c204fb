import QtQuick 2.15

// Stands in the music strip's place at the bottom of the T73 inner panels.
Item {
    property bool highContrast: tanningHandler.tanning
}
