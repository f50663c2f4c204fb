import QtQuick 2.15
import QtMultimedia 5.15

// The full-screen playlist: black, a video or a picture at a time, each
// keeping its aspect ratio.
Rectangle {
    id: form

    property alias player: player
    property alias videoOutput: videoOutput
    property alias picture: picture
    property alias startTimer: startTimer
    property alias endTimer: endTimer

    width: 1280
    height: 800
    color: "#000000"

    MediaPlayer {
        id: player
        objectName: "player"
        autoLoad: true
    }

    VideoOutput {
        id: videoOutput
        objectName: "videoOutput"
        anchors.fill: parent
        visible: false
        source: player
        fillMode: VideoOutput.PreserveAspectFit
        flushMode: VideoOutput.EmptyFrame
    }

    Image {
        id: picture
        objectName: "picture"
        anchors.fill: parent
        visible: false
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
    }

    Timer {
        id: startTimer
        interval: videoMenuHandler.picSecondsStart * 1000
    }

    Timer {
        id: endTimer
        interval: videoMenuHandler.picSecondsEnd * 1000
    }
}
