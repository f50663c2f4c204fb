import QtQuick 2.15
import QtQuick.Shapes 1.15

// The sun on its arc between sunrise and sunset over a rounded field; the
// arc and the handle are placed by the behaviour document.
Rectangle {
    id: form

    property real value: 1.0
    property bool switchContrast: true
    property bool highContrast: tanningHandler.tanning
    readonly property bool contrast: switchContrast && highContrast
    readonly property color indicationColor: contrast ? colorHandler.indicationHC : colorHandler.indication
    readonly property color textColor: contrast ? colorHandler.textInactiveHC : colorHandler.textInactive
    property string arcPath
    property point handleCentre

    property alias touchArea: touchArea
    property alias handle: handle

    radius: 10
    color: contrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive
    border.width: contrast ? 4 : 0
    border.color: colorHandler.textInactiveHC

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
                strokeColor: form.indicationColor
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
                color: form.color
            }

            LumeImage {
                anchors.fill: parent
                source: "qrc:/icons/t73innen/suntime.svg"
                color: form.indicationColor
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
            color: form.indicationColor
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            font.family: "Futura Bk BT"
            font.pixelSize: 20
            color: form.textColor
            text: qsTr("Sunrise")
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 20
        anchors.bottomMargin: 12
        spacing: 8

        Text {
            anchors.verticalCenter: parent.verticalCenter
            font.family: "Futura Bk BT"
            font.pixelSize: 20
            color: form.textColor
            text: qsTr("Sunset")
        }

        LumeImage {
            width: 30
            height: 30
            source: "qrc:/icons/t73innen/sunset.svg"
            color: form.indicationColor
        }
    }
}
