import QtQuick 2.15

// The operating hours: total, tubes and face tanner with their reset
// buttons, and the number of sessions; tube rows only where the cabin is
// not a T73.
ServicePanel {
    id: form

    readonly property bool t73: videoMenuHandler.available === videoMenuHandler.DISPLAY_T73
    readonly property bool editable: configMenuHandler.authLevel !== 1

    property alias tubeField: tubeField
    property alias faceField: faceField
    property alias tubeResetButton: tubeResetButton
    property alias faceResetButton: faceResetButton

    caption: qsTr("Betriebsstunden")

    Column {
        width: parent.width
        spacing: 10

        HoursRow {
            objectName: "totalRow"
            label: qsTr("Betriebsstunden")
            Text {
                objectName: "totalValue"
                anchors.verticalCenter: parent.verticalCenter
                text: operatingHoursHandler.totalHours.toString()
                font.family: "Futura Bk BT"
                font.pixelSize: 18
            }
        }
        HoursRow {
            objectName: "tubeRow"
            visible: !form.t73
            label: qsTr("Röhren")
            ServiceField {
                id: tubeField
                objectName: "tubeField"
                width: 140
                enabled: form.editable
                text: operatingHoursHandler.tubeHours.toString()
            }
            ServiceIconButton {
                id: tubeResetButton
                objectName: "tubeResetButton"
                source: "qrc:/icons/servicemenu/reset.svg"
                label: qsTr("Rücksetzen")
            }
        }
        HoursRow {
            objectName: "faceRow"
            visible: !form.t73
            label: qsTr("Gesichtsbräuner")
            ServiceField {
                id: faceField
                objectName: "faceField"
                width: 140
                enabled: form.editable
                text: operatingHoursHandler.faceTubeHours.toString()
            }
            ServiceIconButton {
                id: faceResetButton
                objectName: "faceResetButton"
                source: "qrc:/icons/servicemenu/reset.svg"
                label: qsTr("Rücksetzen")
            }
        }
        HoursRow {
            objectName: "countRow"
            label: qsTr("Anzahl Besonnungen")
            unit: ""
            Text {
                objectName: "countValue"
                anchors.verticalCenter: parent.verticalCenter
                text: operatingHoursHandler.tanningCount.toString()
                font.family: "Futura Bk BT"
                font.pixelSize: 18
            }
        }
    }
}
