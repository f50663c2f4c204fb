import QtQuick 2.15

// The error-protocol members of the tanning handler that carry centrald's
// questions.
QtObject {
    property bool tanning: false
    property bool error: false
    property string errorType: ""
    property string errorCaption: ""
    property string errorMessage: ""
    property string errorFeedback: ""
}
