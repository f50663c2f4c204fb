import QtQuick 2.15

// A playlist row; the hosting page maps its signals to its own list.
PlaylistEntryForm {
    signal deleted(string objectName)
    signal upPressed(string objectName)
    signal downPressed(string objectName)

    upButton.onClicked: upPressed(objectName)
    downButton.onClicked: downPressed(objectName)
    deleteButton.onClicked: deleted(objectName)
}
