import QtQuick 2.15

// "ON" above "OFF", the icon in the round cut-out between them.
Item {
    id: form

    property bool value: false
    property string imageUrl: "qrc:/icons/innen_hor/sun_innen_hor_white.svg"
    property bool disabled: false
    property bool switchContrast: true
    property bool highContrast: switchContrast && tanningHandler.tanning

    readonly property bool onActive: value && !disabled
    readonly property bool offActive: !value && !disabled
    readonly property real band: width * 2 / 7
    property alias onArea: onArea
    property alias offArea: offArea

    implicitWidth: 150
    implicitHeight: 250
    opacity: disabled ? 0.5 : 1

    SelectionHalf {
        id: onHalf
        objectName: "onHalf"
        anchors.fill: parent
        upper: true
        fillColor: form.onActive ? (form.highContrast ? colorHandler.baseActiveHC : colorHandler.baseActive)
                                 : (form.highContrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive)
        strokeColor: form.onActive ? colorHandler.borderActiveHC : colorHandler.borderInactiveHC
        strokeWidth: form.highContrast ? 3 : -1
    }

    SelectionHalf {
        id: offHalf
        objectName: "offHalf"
        anchors.fill: parent
        upper: false
        fillColor: form.offActive ? (form.highContrast ? colorHandler.baseActiveHC : colorHandler.baseActive)
                                  : (form.highContrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive)
        strokeColor: form.offActive ? colorHandler.borderActiveHC : colorHandler.borderInactiveHC
        strokeWidth: form.highContrast ? 3 : -1
    }

    Text {
        objectName: "onText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        font.family: "Futura Bk BT"
        font.pixelSize: 24
        color: form.onActive ? (form.highContrast ? colorHandler.textActiveHC : colorHandler.textActive)
                             : (form.highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive)
        text: qsTr("ON")

        ColorFade on color {}
    }

    Text {
        objectName: "offText"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        font.family: "Futura Bk BT"
        font.pixelSize: 24
        color: form.offActive ? (form.highContrast ? colorHandler.textActiveHC : colorHandler.textActive)
                              : (form.highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive)
        text: qsTr("OFF")

        ColorFade on color {}
    }

    LumeImage {
        objectName: "icon"
        anchors.centerIn: parent
        width: form.height / 3
        height: form.height / 3
        fillMode: Image.PreserveAspectFit
        source: form.imageUrl
        color: form.highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive

        ColorFade on color {}
    }

    MouseArea {
        id: onArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: form.height / 2 - form.band
        enabled: !form.disabled
    }

    MouseArea {
        id: offArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: form.height / 2 - form.band
        enabled: !form.disabled
    }
}
