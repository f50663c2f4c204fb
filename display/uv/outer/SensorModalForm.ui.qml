import QtQuick 2.15
import QtMultimedia 5.15

// The skin sensor measuring: a looping clip shows how to hold the hand.
Rectangle {
    id: form

    property alias player: player
    property alias backArea: backArea

    implicitWidth: 600
    implicitHeight: 350
    radius: 10
    border.width: 5
    border.color: "#aaaaaa"
    gradient: Gradient {
        GradientStop { position: 0; color: "#aaaaaa" }
        GradientStop { position: 1; color: "#000000" }
    }

    // Every touch on the dialog stays here, off the wheel and the reset
    // button beneath.
    MouseArea {
        anchors.fill: parent
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 30
        font.family: "Futura Bk BT"
        font.pixelSize: 36
        color: "#ffffff"
        text: qsTr("UV-SENSITIVITY SENSOR")
    }

    LumeImage {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        width: 60
        height: 60
        source: "qrc:/icons/t73aussen/sensor_modal_white.svg"
        color: "#ffffff"
    }

    Video {
        id: player
        anchors.fill: parent
        anchors.topMargin: 120
        anchors.bottomMargin: 120
        anchors.leftMargin: 100
        anchors.rightMargin: 100
        fillMode: VideoOutput.PreserveAspectCrop
        loops: MediaPlayer.Infinite
    }

    GreyButton {
        objectName: "sensorBack"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 30
        text: qsTr("Back")

        MouseArea {
            id: backArea
            anchors.fill: parent
        }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: 90
        height: 2
        color: "#ffffff"
    }
}
