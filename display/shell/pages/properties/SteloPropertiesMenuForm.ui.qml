import QtQuick 2.15

// The standing cabin's upright properties menu: background, "Exit >", save
// and Bluetooth icons at the top right, the service-code pad centred at the
// top and the quick settings below it.
Item {
    id: form

    property alias numpad: numpad
    property alias mouseAreaExit: mouseAreaExit
    property alias mouseAreaSave: mouseAreaSave
    property alias bluetoothIcon: bluetoothIcon
    property alias propertiesControls: propertiesControls

    Image {
        anchors.fill: parent
        source: "icons/servicemenu/HG_1280x800.png"
    }

    Text {
        id: exitText
        objectName: "exitText"
        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 25
        font.family: "Futura Bk BT"
        font.pixelSize: 28
        color: "#ffffff"
        text: qsTr("Exit >")

        MouseArea {
            id: mouseAreaExit
            anchors.fill: parent
            anchors.margins: -10
        }
    }

    Image {
        id: saveIcon
        objectName: "saveIcon"
        anchors.right: exitText.left
        anchors.rightMargin: 25
        anchors.verticalCenter: exitText.verticalCenter
        width: 50
        height: 50
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/icons/servicemenu/save.svg"

        MouseArea {
            id: mouseAreaSave
            anchors.fill: parent
        }
    }

    Image {
        id: bluetoothIcon
        objectName: "bluetoothIcon"
        anchors.right: saveIcon.left
        anchors.rightMargin: 25
        anchors.verticalCenter: exitText.verticalCenter
        width: 50
        height: 50
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/icons/innen_hor/bluetooth_innen_hor_white.svg"
    }

    Numpad {
        id: numpad
        objectName: "numpad"
        width: 330
        height: 400
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: exitText.bottom
        anchors.topMargin: 30
    }

    PropertiesControls {
        id: propertiesControls
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: numpad.bottom
        anchors.topMargin: 30
        width: form.width - 40
    }
}
