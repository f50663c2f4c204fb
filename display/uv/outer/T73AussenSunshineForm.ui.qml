import QtQuick 2.15

// The T73 outer display's UV choice: the solar angle, a carousel of places
// for the programmes, the three programme buttons, and the overlay that
// tells how the choice shares the light out.
Item {
    id: form

    property alias solarAngle: solarAngle
    property alias slideshow: slideshow
    property alias intensityInfo: intensityInfo
    property alias infoTimer: infoTimer

    AussenSolarAngleControl {
        id: solarAngle
        objectName: "solarAngle"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 10
        height: 300
        switchContrast: false
        value: sunshineHandler.uvAdjustment
    }

    LumeSlideshow {
        id: slideshow
        objectName: "slideshow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: solarAngle.bottom
        height: 336
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: slideshow.bottom
        anchors.topMargin: 4
        spacing: 20

        ProgrammeButton {
            objectName: "sensitive"
            width: 200
            height: 80
            programme: 1
            fontSize: 26
            text: qsTr("Sensitiv")
        }

        ProgrammeButton {
            objectName: "medium"
            width: 200
            height: 80
            programme: 2
            fontSize: 26
            text: qsTr("Medium")
        }

        ProgrammeButton {
            objectName: "intensive"
            width: 200
            height: 80
            programme: 3
            fontSize: 26
            text: qsTr("Intensiv")
        }
    }

    IntensityInfo {
        id: intensityInfo
        objectName: "intensityInfo"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
    }

    Timer {
        id: infoTimer
        interval: 7000
        repeat: false
    }
}
