import QtQuick 2.15

// The T73 inner display's fans: body and face levels, the breeze of all
// fans together and the music strip.
Item {
    id: form

    property alias body: body
    property alias face: face
    property alias breeze: breeze
    property alias musicControls: musicControls

    Row {
        id: columns
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: 120

        FanColumn {
            id: body
            objectName: "body"
            text: qsTr("Body")
            imageUrl: "qrc:/icons/t73innen/airbody.svg"
            userValue: airHandler.bodyLevel
        }

        FanColumn {
            id: face
            objectName: "face"
            text: qsTr("Gesicht")
            imageUrl: "qrc:/icons/t73innen/face.svg"
            userValue: airHandler.faceLevel
        }
    }

    CaptionLabel {
        id: breezeCaption
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: columns.bottom
        anchors.topMargin: 20
        width: breeze.width
        text: qsTr("Breeze")
    }

    LevelButtonRow {
        id: breeze
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: breezeCaption.bottom
        anchors.topMargin: 10
        namePrefix: "breeze"
        pictures: ["qrc:/icons/t73innen/breeze_small.svg", "qrc:/icons/t73innen/breeze_medium.svg",
                   "qrc:/icons/t73innen/breeze_large.svg"]
        texts: ["", "", "", qsTr("Off")]
        current: airHandler.allLevel
        highContrast: tanningHandler.tanning
    }

    MusicControls {
        id: musicControls
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 100
    }
}
