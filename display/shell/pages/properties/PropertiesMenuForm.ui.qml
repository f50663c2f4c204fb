import QtQuick 2.15

// The landscape properties menu: background, "Exit >", save and Bluetooth
// icons at the top right, the service-code pad and the quick settings
// beside it.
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
        anchors.topMargin: 30
        anchors.right: parent.right
        anchors.rightMargin: 40
        font.family: "Futura Bk BT"
        font.pixelSize: 32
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
        anchors.rightMargin: 30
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
        anchors.rightMargin: 30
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
        anchors.left: parent.left
        anchors.leftMargin: (parent.width - width - 40 - propertiesControls.width) / 2
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 30
    }

    PropertiesControls {
        id: propertiesControls
        anchors.left: numpad.right
        anchors.leftMargin: 40
        anchors.top: numpad.top
        width: Math.min(560, form.width - numpad.width - 120)
    }
}
