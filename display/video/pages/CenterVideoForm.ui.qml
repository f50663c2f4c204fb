import QtQuick 2.15
import QtMultimedia 5.15
import QtGraphicalEffects 1.15

// The feature tile: a rounded frame holding the clip's poster, the looping
// clip over it (empty while stopped, so the poster shows) and its caption.
Rectangle {
    id: form

    property alias player: player
    property alias poster: poster
    property alias videoOutput: videoOutput
    property alias captionText: captionText

    width: 860
    height: 550
    radius: 24
    border.width: 6
    color: colorHandler.baseInactive
    border.color: colorHandler.borderInactive

    Item {
        id: media
        anchors.fill: parent
        anchors.margins: form.border.width
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: media.width
                height: media.height
                radius: form.radius - form.border.width
            }
        }

        Image {
            id: poster
            objectName: "poster"
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }

        VideoOutput {
            id: videoOutput
            objectName: "videoOutput"
            anchors.fill: parent
            source: player
            fillMode: VideoOutput.PreserveAspectCrop
            flushMode: VideoOutput.EmptyFrame
        }
    }

    MediaPlayer {
        id: player
        objectName: "player"
        autoLoad: true
        loops: MediaPlayer.Infinite
    }

    Rectangle {
        id: captionBox
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: captionText.implicitWidth + 60
        height: 56
        radius: 12
        color: colorHandler.borderInactive

        Text {
            id: captionText
            objectName: "caption"
            anchors.centerIn: parent
            color: colorHandler.caption
            font.family: "Futura Bk BT"
            font.pixelSize: 30
            textFormat: Text.PlainText
        }
    }
}
