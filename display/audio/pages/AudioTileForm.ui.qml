import QtQuick 2.15

// A tile with a picture above its label, filled active or inactive in the
// theme's colours; dimmed and deaf while not usable.
Rectangle {
    id: form

    property string text
    property string iconSource
    property bool active: false
    // Text and picture in the inactive colour even while active.
    property bool plainText: false
    property bool usable: true
    property bool highContrast: tanningHandler.tanning
    readonly property bool tintActive: active && !plainText
    readonly property color tint: tintActive ? (highContrast ? colorHandler.textActiveHC : colorHandler.textActive)
                                             : (highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive)
    property alias touchArea: touchArea
    property alias label: label

    width: 150
    height: 120
    radius: 10
    opacity: usable ? 1 : 0.5
    color: active ? (highContrast ? colorHandler.baseActiveHC : colorHandler.baseActive)
                  : (highContrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive)
    border.width: highContrast ? 3 : 0
    border.color: colorHandler.borderInactiveHC

    LumeImage {
        id: image
        objectName: "image"
        anchors.horizontalCenter: parent.horizontalCenter
        y: form.text === "" ? (form.height - height) / 2 : 12
        width: 56
        height: 56
        visible: form.iconSource !== ""
        fillMode: Image.PreserveAspectFit
        source: form.iconSource
        color: form.tint
    }

    Text {
        id: label
        objectName: "label"
        anchors.horizontalCenter: parent.horizontalCenter
        y: form.iconSource === "" ? (form.height - height) / 2 : form.height - height - 10
        font.family: "Futura Bk BT"
        font.pixelSize: 24
        color: form.tint
        text: form.text
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
        enabled: form.usable
    }
}
