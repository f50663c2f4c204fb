import QtQuick 2.15

// How the chosen programme and solar angle share the light out: direct
// tan, pigment build-up and skin care on three scales.
Rectangle {
    id: form

    property real value1: 0.5
    property real value2: 0.5
    property real value3: 0.5
    // The handle mark at the top (the box lies below what it tells about).
    property bool upperHandle: true

    radius: 10
    color: colorHandler.baseInactive
    border.width: 2
    border.color: colorHandler.textInactive

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: form.upperHandle ? 24 : parent.height - 24 - height
        width: 90
        height: 2
        color: colorHandler.textInactive
    }

    LumeImage {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        width: 50
        height: 50
        source: "qrc:/icons/t73aussen/lightselect_white.svg"
        color: colorHandler.textInactive
    }

    LightScale {
        objectName: "directTan"
        anchors.left: parent.left
        anchors.right: parent.right
        y: form.upperHandle ? 110 : 80
        caption: qsTr("Direkte Bräune")
        value: form.value1
        barColor: "#35a8e0"
        smallIcon: "qrc:/icons/t73aussen/lightselect_small_blue.svg"
        largeIcon: "qrc:/icons/t73aussen/lightselect_large_blue.svg"
    }

    LightScale {
        objectName: "pigment"
        anchors.left: parent.left
        anchors.right: parent.right
        y: (form.upperHandle ? 110 : 80) + 56
        caption: qsTr("Pigment Aufbau")
        value: form.value2
        barColor: "#fdd000"
        smallIcon: "qrc:/icons/t73aussen/lightselect_small_yellow.svg"
        largeIcon: "qrc:/icons/t73aussen/lightselect_large_yellow.svg"
    }

    LightScale {
        objectName: "skinCare"
        anchors.left: parent.left
        anchors.right: parent.right
        y: (form.upperHandle ? 110 : 80) + 112
        caption: qsTr("Hautpflege")
        value: form.value3
        barColor: "#d95e1e"
        smallIcon: "qrc:/icons/t73aussen/lightselect_small_red.svg"
        largeIcon: "qrc:/icons/t73aussen/lightselect_large_red.svg"
    }
}
