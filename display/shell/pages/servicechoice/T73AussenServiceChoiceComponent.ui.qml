import QtQuick 2.15

// The T73 outer displays' service choice: a small bubble over the logo with
// two options, each a text and its icon.
Item {
    id: form

    // The options' texts, each a translation of its own.
    readonly property string serviceText: qsTr("Service Menü")
    readonly property string demoText: qsTr("Demo Innerscreen")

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
        width: 300
        height: 200
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40

        Column {
            anchors.centerIn: parent

            Repeater {
                model: [
                    { "text": form.serviceText, "icon": "qrc:/icons/aussen/service_white.svg" },
                    { "text": form.demoText, "icon": "qrc:/icons/aussen/demo_white.svg" }
                ]

                Item {
                    width: 260
                    height: 100

                    Text {
                        objectName: "optionText" + index
                        anchors.left: parent.left
                        anchors.right: icon.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.WordWrap
                        font.family: "Futura Bk BT"
                        font.pixelSize: 24
                        color: colorHandler.textInactive
                        text: modelData.text
                    }

                    LumeImage {
                        id: icon
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 50
                        height: 50
                        source: modelData.icon
                        color: colorHandler.textInactive
                    }
                }
            }
        }

        MouseArea {
            id: serviceMouseArea
            objectName: "serviceMouseArea"
            x: 20
            y: 0
            width: 260
            height: 100
        }

        MouseArea {
            id: demoMouseArea
            objectName: "demoMouseArea"
            x: 20
            y: 100
            width: 260
            height: 100
        }
    }
}
