import QtQuick 2.15

// The plain outer display's three UV programmes below the feature clip;
// without body tubes they are dimmed and take no touch.
Item {
    id: form

    // Set by the main page as on its other panels; this one plays no clip.
    property bool playVideo: true
    readonly property bool usable: sunshineHandler.daliTubesAvailable

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom
        anchors.verticalCenterOffset: -parent.height / 4
        spacing: 20
        opacity: form.usable ? 1 : 0.5
        enabled: form.usable

        ProgrammeButton {
            objectName: "sensitive"
            width: 260
            height: 100
            programme: 1
            text: qsTr("Sensitiv")
        }

        ProgrammeButton {
            objectName: "medium"
            width: 260
            height: 100
            programme: 2
            text: qsTr("Medium")
        }

        ProgrammeButton {
            objectName: "intensive"
            width: 260
            height: 100
            programme: 3
            text: qsTr("Intensiv")
        }
    }
}
