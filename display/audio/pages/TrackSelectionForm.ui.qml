import QtQuick 2.15

// Previous and next halves around a round play/pause button.
Item {
    id: form

    property string imageUrlPlay: "qrc:/icons/innen_hor/play_innen_hor_white.svg"
    property string imageUrlPause: "qrc:/icons/innen_hor/pause_innen_hor_white.svg"
    property bool pressedPlus: false
    property bool pressedMinus: false
    property bool switchContrast: true
    property bool highContrast: switchContrast && tanningHandler.tanning
    // Follows every change of the playing state and of the session.
    readonly property string centreImage: audioHandler.playing ? imageUrlPause : imageUrlPlay
    readonly property color inactiveText: highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive
    property alias plusArea: plusArea
    property alias minusArea: minusArea
    property alias centreArea: centreArea

    objectName: "trackSelection"
    implicitWidth: 260
    implicitHeight: 120

    TrackHalf {
        objectName: "minus"
        x: 0
        width: form.width / 2 - 4
        height: form.height
        mirrored: true
        pressed: form.pressedMinus
        highContrast: form.highContrast

        MouseArea {
            id: minusArea
            anchors.fill: parent
        }
    }

    TrackHalf {
        objectName: "plus"
        x: form.width - width
        width: form.width / 2 - 4
        height: form.height
        pressed: form.pressedPlus
        highContrast: form.highContrast

        MouseArea {
            id: plusArea
            anchors.fill: parent
        }
    }

    Rectangle {
        objectName: "centre"
        anchors.centerIn: parent
        width: form.height
        height: form.height
        radius: width / 2
        color: form.highContrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive
        border.width: form.highContrast ? 3 : 0
        border.color: form.highContrast ? colorHandler.borderInactiveHC : colorHandler.borderInactive

        LumeImage {
            objectName: "centreImage"
            anchors.centerIn: parent
            width: 56
            height: 56
            fillMode: Image.PreserveAspectFit
            source: form.centreImage
            color: form.inactiveText
        }

        MouseArea {
            id: centreArea
            anchors.fill: parent
        }
    }
}
