import QtQuick 2.15

// The T73 programme-select panel: back to the sensor's programme or one of
// the light programmes, the four levels and the music strip.
Item {
    id: form

    property alias musicControls: musicControls

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        spacing: 26

        LucimetChoice {
        }

        LightProgrammeChoice {
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        spacing: 47

        SunFaceColumn {
        }

        SunBodyColumn {
        }

        BeautyLevels {
        }
    }

    MusicControls {
        id: musicControls
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: 838
        height: 150
    }
}
