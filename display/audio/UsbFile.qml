import QtQuick 2.15

// A USB file row: the left button adds to the first list, the right one to
// the second (music and relax, or start and end).
UsbFileForm {
    signal startPlaylistAdd(string objectName)
    signal endPlaylistAdd(string objectName)

    startAddButton.onClicked: startPlaylistAdd(objectName)
    endAddButton.onClicked: endPlaylistAdd(objectName)
}
