import QtQuick 2.15
import QtQuick.Shapes 1.15

// The sun on its arc over a picture of the sky, with the programme's level
// picture below; the arc and the handle are placed by the behaviour
// document.
Item {
    id: form

    property real value: 1.0
    property bool switchContrast: true
    property bool highContrast: tanningHandler.tanning
    property string levelImage: "qrc:/icons/t73aussen/medium.png"
    property string arcPath
    property point handleCentre

    property alias touchArea: touchArea
    property alias handle: handle

    ImageRectangle {
        anchors.fill: parent
        imagePath: "qrc:/icons/solarangle_background.png"
        imagePosition: 0.5
    }

    MouseArea {
        id: touchArea
        objectName: "solarArea"
        anchors.fill: parent
        anchors.leftMargin: 50
        anchors.rightMargin: 50
        anchors.topMargin: 35
        anchors.bottomMargin: 50

        Shape {
            anchors.fill: parent
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                fillColor: "transparent"
                strokeColor: colorHandler.borderInactive
                strokeWidth: 4
                capStyle: ShapePath.RoundCap
                PathSvg {
                    path: form.arcPath
                }
            }
        }

        Item {
            id: handle
            objectName: "solarHandle"
            x: form.handleCentre.x - width / 2
            y: form.handleCentre.y - height / 2
            width: 75
            height: 75

            Rectangle {
                anchors.centerIn: parent
                width: 62
                height: 62
                radius: 31
                color: "#fdc608"
            }

            Image {
                anchors.fill: parent
                sourceSize.width: width
                sourceSize.height: height
                source: "qrc:/icons/t73aussen/sun_yellow.svg"
            }
        }
    }

    Row {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.bottomMargin: 12
        spacing: 8

        LumeImage {
            width: 30
            height: 30
            source: "qrc:/icons/t73innen/sunrise.svg"
            color: colorHandler.borderInactive
        }

        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/icons/t73aussen/sunrise.png"
        }
    }

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        source: form.levelImage
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 20
        anchors.bottomMargin: 12
        spacing: 8

        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/icons/t73aussen/sunset.png"
        }

        LumeImage {
            width: 30
            height: 30
            source: "qrc:/icons/t73innen/sunset.svg"
            color: colorHandler.borderInactive
        }
    }
}
