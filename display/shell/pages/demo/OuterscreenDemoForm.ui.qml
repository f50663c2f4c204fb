import QtQuick 2.15

// The plain inner main page at its own size in the middle of the outer
// display, and below it at the right the button that ends the demonstration.
Rectangle {
    id: form

    property alias main: main
    property alias demoQuitMouseArea: demoQuitMouseArea

    color: "#000000"

    Item {
        id: innerFrame
        anchors.centerIn: parent
        width: 1024
        height: 600

        InnerscreenMain {
            id: main
            objectName: "demoMain"
        }
    }

    Rectangle {
        id: demoQuit
        objectName: "demoQuit"
        anchors.right: innerFrame.right
        anchors.top: innerFrame.bottom
        anchors.topMargin: 25
        width: quitText.implicitWidth + 40
        height: 50
        radius: 10
        color: "#000000"
        border.width: 2
        border.color: "#ffffff"

        Text {
            id: quitText
            anchors.centerIn: parent
            font.family: "Futura Bk BT"
            font.pixelSize: 16
            color: "#ffffff"
            text: qsTr("Demomodus beenden  >")
        }

        MouseArea {
            id: demoQuitMouseArea
            objectName: "demoQuitMouseArea"
            anchors.fill: parent
        }
    }
}
