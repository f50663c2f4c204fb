import QtQuick 2.15

// Stands in the DALI panel's place: the requests the frame answers.
Item {
    signal keyboardRequested(var callback, string text, int mode)
    signal assignmentMenuRequested(int tubeNumber)
}
