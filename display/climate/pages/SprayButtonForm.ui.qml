import QtQuick 2.15

// The single spray: black with white picture and text while a spray cycle
// runs, white with black otherwise; dimmed and inert while not usable.
Rectangle {
    id: form

    property bool usable: true
    property bool spraying: false
    property alias touchArea: touchArea

    width: 150
    height: 150
    radius: 10
    border.width: 3
    border.color: tanningHandler.tanning ? "#000000" : "#ffffff"
    color: spraying ? "black" : "white"
    opacity: usable ? 1 : 0.5

    Column {
        anchors.centerIn: parent
        spacing: 10

        LumeImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            source: "qrc:/icons/innen_hor/aquacool_1_innen_hor_white.svg"
            color: form.spraying ? "white" : "black"
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            font.family: "Futura Bk BT"
            font.pixelSize: 24
            color: form.spraying ? "white" : "black"
            text: qsTr("Spray")
        }
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
        enabled: form.usable
    }
}
