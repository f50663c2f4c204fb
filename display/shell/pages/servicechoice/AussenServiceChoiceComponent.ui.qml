import QtQuick 2.15

// The plain outer display's service choice: a large bubble over the logo,
// the service icon beside a picture of the inner display with the
// demonstration icon and text.
Item {
    id: form

    property alias mouseCaptureArea: mouseCaptureArea
    property alias serviceMouseArea: serviceMouseArea
    property alias demoMouseArea: demoMouseArea

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: 0.2
    }

    MouseArea {
        id: mouseCaptureArea
        anchors.fill: parent
    }

    SpeechBubble {
        id: bubble
        objectName: "bubble"
        width: 900
        height: 500
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40

        Item {
            id: serviceOption
            x: 40
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            height: 100

            LumeImage {
                anchors.centerIn: parent
                width: 100
                height: 100
                source: "qrc:/icons/aussen/service_white.svg"
                color: colorHandler.textInactive
            }

            MouseArea {
                id: serviceMouseArea
                objectName: "serviceMouseArea"
                anchors.fill: parent
            }
        }

        Item {
            id: demoOption
            anchors.left: serviceOption.right
            anchors.leftMargin: 40
            anchors.right: parent.right
            anchors.rightMargin: 40
            anchors.top: parent.top
            anchors.topMargin: 40
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40

            Image {
                id: innerscreenPicture
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                width: 480
                height: 281
                sourceSize.width: width
                sourceSize.height: height
                source: "qrc:/icons/innerscreen.png"

                LumeImage {
                    anchors.centerIn: parent
                    width: 70
                    height: 70
                    source: "qrc:/icons/aussen/demo_white.svg"
                    color: colorHandler.textInactive
                }
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: innerscreenPicture.bottom
                anchors.topMargin: 10
                height: 100
                verticalAlignment: Text.AlignVCenter
                font.family: "Futura Bk BT"
                font.pixelSize: 24
                color: colorHandler.textInactive
                text: qsTr("Demo Innerscreen")
            }

            MouseArea {
                id: demoMouseArea
                objectName: "demoMouseArea"
                anchors.fill: parent
            }
        }
    }
}
