import QtQuick 2.15

// Reports taps to the audio page, which edits and uploads the stations; a
// deleted row takes itself away.
WebradioComponentForm {
    id: row

    signal deleted(string objectName)
    signal changeName(string name)
    signal changeUrl(string url)
    signal preselection(string objectName)

    nameField.onClicked: changeName(webradioName)
    urlField.onClicked: changeUrl(webradioUrl)
    preselectionButton.onClicked: preselection(objectName)
    deleteArea.onClicked: {
        deleted(objectName);
        row.destroy();
    }
}
