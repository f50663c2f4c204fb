import QtQuick 2.15

// "Lucimet controlled" over the button that returns to the programme the
// skin sensor chose before.
Column {
    id: form

    property bool highContrast: tanningHandler.tanning
    readonly property bool usable: sunshineHandler.prevUvIntensity !== sunshineHandler.INTENSITY_UNDEFINED
    readonly property bool active: sunshineHandler.intensity === sunshineHandler.prevUvIntensity
    property string programme

    property alias button: button
    property alias touchArea: touchArea

    spacing: 10

    CaptionLabel {
        width: 300
        height: 70
        text: qsTr("Lucimet controlled")
    }

    Rectangle {
        id: button
        objectName: "lucimetButton"
        width: 300
        height: 82
        radius: 10
        opacity: form.usable ? 1 : 0.5
        color: form.active ? (form.highContrast ? colorHandler.baseActiveHC : colorHandler.baseActive)
                           : (form.highContrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive)
        border.width: form.highContrast ? 3 : 1
        border.color: form.active ? (form.highContrast ? colorHandler.borderActiveHC : colorHandler.borderActive)
                                  : (form.highContrast ? colorHandler.borderInactiveHC : colorHandler.borderInactive)

        Text {
            objectName: "programme"
            anchors.fill: parent
            anchors.margins: 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            font.family: "Futura Bk BT"
            font.pixelSize: 24
            color: form.active ? (form.highContrast ? colorHandler.textActiveHC : colorHandler.textActive)
                               : (form.highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive)
            text: form.programme
        }

        MouseArea {
            id: touchArea
            objectName: "lucimetArea"
            anchors.fill: parent
            enabled: form.usable
        }
    }
}
