import QtQuick 2.15

// The T73 inner panels' music strip: the title above back, play/pause and
// next at the left and the volume at the right.
Item {
    id: form

    property bool highContrast: tanningHandler.tanning
    readonly property int currentMaxVolume: tanningHandler.tanning || tanningHandler.prePostTanning
                                            || tanningHandler.postTanning ? audioHandler.maxVol
                                                                          : audioHandler.standbyVolMax
    readonly property color tint: highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive
    property alias title: title
    property alias backArea: backArea
    property alias playArea: playArea
    property alias nextArea: nextArea
    property alias softerArea: softerArea
    property alias louderArea: louderArea
    property alias slider: slider

    implicitHeight: 130

    Text {
        id: title
        objectName: "title"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.family: "Futura Bk BT"
        font.pixelSize: 28
        color: form.tint
        text: audioHandler.trackName
    }

    Rectangle {
        id: strip
        objectName: "strip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: title.bottom
        anchors.topMargin: 6
        radius: 10
        color: form.highContrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive
        border.width: tanningHandler.tanning ? 4 : 0
        border.color: colorHandler.textInactiveHC

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 30

            StripButton {
                id: back
                objectName: "back"
                source: "qrc:/icons/t73innen/back.svg"
                color: form.tint

                MouseArea {
                    id: backArea
                    anchors.fill: parent
                }
            }

            StripButton {
                id: play
                objectName: "play"
                source: audioHandler.playing ? "qrc:/icons/innen_hor/pause_innen_hor_white.svg"
                                             : "qrc:/icons/innen_hor/play_innen_hor_white.svg"
                color: form.tint

                MouseArea {
                    id: playArea
                    anchors.fill: parent
                }
            }

            StripButton {
                id: next
                objectName: "next"
                source: "qrc:/icons/t73innen/next.svg"
                color: form.tint

                MouseArea {
                    id: nextArea
                    anchors.fill: parent
                }
            }
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16

            StripButton {
                objectName: "softer"
                source: "qrc:/icons/t73innen/volume_small.svg"
                color: form.tint

                MouseArea {
                    id: softerArea
                    anchors.fill: parent
                }
            }

            LumeSlider {
                id: slider
                objectName: "slider"
                anchors.verticalCenter: parent.verticalCenter
                width: 240
                height: 48
                highContrast: form.highContrast
                // Empty while no volume is allowed at all.
                value: form.currentMaxVolume > 0 ? Math.min(audioHandler.volume / form.currentMaxVolume, 1) : 0
            }

            StripButton {
                objectName: "louder"
                source: "qrc:/icons/t73innen/volume_large.svg"
                color: form.tint

                MouseArea {
                    id: louderArea
                    anchors.fill: parent
                }
            }
        }
    }
}
