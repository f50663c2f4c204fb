import QtQuick 2.15

// A button holding a picture or a text, drawn active or inactive in the
// theme's colours (their high-contrast twins with a border during a
// session, where the panel asks for it). While not usable it is dimmed and
// takes no touch.
Rectangle {
    id: form

    property string text
    property string iconSource
    property bool active: false
    property bool usable: true
    // Drawn as not usable while it still takes touches.
    property bool dimmed: false
    property bool highContrast: false
    readonly property color tint: active ? (highContrast ? colorHandler.textActiveHC : colorHandler.textActive)
                                         : (highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive)
    property alias touchArea: touchArea

    width: 150
    height: 120
    radius: 10
    opacity: usable && !dimmed ? 1 : 0.5
    color: active ? (highContrast ? colorHandler.baseActiveHC : colorHandler.baseActive)
                  : (highContrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive)
    border.width: highContrast ? 3 : 0
    border.color: colorHandler.textInactiveHC

    LumeImage {
        anchors.centerIn: parent
        width: 72
        height: 72
        visible: form.iconSource !== ""
        fillMode: Image.PreserveAspectFit
        source: form.iconSource
        color: form.tint
    }

    Text {
        anchors.centerIn: parent
        visible: form.iconSource === ""
        font.family: "Futura Bk BT"
        font.pixelSize: 28
        color: form.tint
        text: form.text
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
        enabled: form.usable
    }
}
