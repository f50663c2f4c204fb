import QtQuick 2.15

// The plain inner display's fans: face, body and feet levels over the clock.
Item {
    id: form

    readonly property bool feetShown: (airHandler.available & airHandler.FEETFAN_CONFIG_FLAG) !== 0
    readonly property bool faceShown: (airHandler.fanFlags & airHandler.FANFLAG_NOFACE) === 0
    property string feetPicture
    property alias columns: columns
    property alias face: face
    property alias body: body
    property alias feet: feet
    property alias time: time

    Row {
        id: columns
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: form.feetShown && form.faceShown ? 47 : 120

        FanColumn {
            id: face
            objectName: "face"
            visible: form.faceShown
            text: qsTr("Gesicht")
            imageUrl: "qrc:/icons/innen_hor/gesicht_innen_hor_white.svg"
            userValue: airHandler.faceLevel
        }

        FanColumn {
            id: body
            objectName: "body"
            text: qsTr("Körper")
            imageUrl: "qrc:/icons/innen_hor/korper_innen_hor_white.svg"
            userValue: airHandler.bodyLevel
        }

        FanColumn {
            id: feet
            objectName: "feet"
            visible: form.feetShown
            text: qsTr("Fuß")
            imageUrl: form.feetPicture
            userValue: airHandler.feetLevel
        }
    }

    Time {
        id: time
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: columns.bottom
        anchors.topMargin: 10
    }
}
