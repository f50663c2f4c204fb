import QtQuick 2.15

// A button with an icon and a label: icon left of the label, or, `large`,
// a bigger icon centred above it.
Rectangle {
    id: form

    property string text
    property string iconSourcePath
    property bool disabled: false
    property bool switchContrast: true
    property bool highContrast: switchContrast && tanningHandler.tanning
    property bool large: false

    property bool toggled: false
    readonly property bool hasIcon: iconSourcePath !== ""
    readonly property bool hasText: text !== ""
    readonly property color tint: toggled
        ? (highContrast ? colorHandler.textActiveHC : colorHandler.textActive)
        : (highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive)
    property alias touchArea: touchArea
    property alias icon: icon
    property alias label: label

    implicitWidth: large ? 150 : 120
    implicitHeight: large ? 150 : 50
    radius: 10
    opacity: disabled ? 0.5 : 1
    color: toggled
        ? (highContrast ? colorHandler.baseActiveHC : colorHandler.baseActive)
        : (highContrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive)
    border.width: highContrast ? 3 : 0
    border.color: highContrast ? colorHandler.borderInactiveHC : colorHandler.borderInactive

    states: [
        State { name: "inactive" },
        State { name: "toggled"; PropertyChanges { target: form; toggled: true } }
    ]

    ColorFade on color {}

    LumeImage {
        id: icon
        visible: form.hasIcon
        width: form.large ? 72 : (form.hasText ? 36 : form.width - 10)
        height: form.large ? 72 : (form.hasText ? 36 : form.height - 10)
        x: form.large || !form.hasText ? (form.width - width) / 2 : 5
        y: (form.height - height) / 2 - (form.large && form.hasText ? 12 : 0)
        fillMode: Image.PreserveAspectFit
        source: form.iconSourcePath
        color: form.tint

        ColorFade on color {}
    }

    Text {
        id: label
        visible: form.hasText
        readonly property bool centred: form.large || !form.hasIcon
        x: centred ? 5 : icon.x + icon.width + 5
        width: form.width - x - 5
        y: form.large && form.hasIcon ? icon.y + icon.height + 10 : (form.height - height) / 2
        horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignLeft
        wrapMode: Text.WordWrap
        font.family: "Futura Bk BT"
        font.pixelSize: 24
        color: form.tint
        text: form.text

        ColorFade on color {}
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
    }
}
