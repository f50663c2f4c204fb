import QtQuick 2.15

// The status panel: supply levels, lamp hours, the filter and the way to the
// messages.
ServicePanel {
    id: form

    property bool t73: videoMenuHandler.available === videoMenuHandler.DISPLAY_T73
    property alias syslogArea: syslogArea

    caption: qsTr("Status")

    ServiceSection {
        StatusRow {
            objectName: "aquaRow"
            label: qsTr("Aqua Cool")
            icon: "qrc:/icons/servicemenu/aquacool_deaktiv.svg"
            available: aquaHandler.available !== 0
            value: Math.round(aquaHandler.percentLeft * 100).toString()
            unit: "[%]"
            indicator: available
            indicatorColor: statusMenuHandler.aquaLevelLow ? "#00ff00" : "#ff0000"
        }
        StatusRow {
            objectName: "aromaRow"
            label: qsTr("Aroma")
            icon: "qrc:/icons/servicemenu/aroma_deaktiv.svg"
            available: aromaHandler.available !== 0
            value: Math.round(aromaHandler.percentLeft * 100).toString()
            unit: "[%]"
        }
        StatusRow {
            objectName: "tubesRow"
            label: qsTr("Tubes")
            icon: "qrc:/icons/servicemenu/lampe.svg"
            available: !form.t73
            value: statusMenuHandler.tubeHours.toString()
            unit: "[h]"
        }
        StatusRow {
            objectName: "faceRow"
            label: qsTr("Face")
            icon: "qrc:/icons/servicemenu/gesicht.svg"
            available: !form.t73
            value: statusMenuHandler.faceHours.toString()
            unit: "[h]"
        }
        StatusRow {
            objectName: "filterRow"
            label: qsTr("Air/Filter")
            icon: "qrc:/icons/servicemenu/luft_filter.svg"
            indicator: true
            indicatorColor: statusMenuHandler.filterLevel ? "#ff0000" : "#00ff00"
        }
        StatusRow {
            objectName: "shoulderRow"
            label: qsTr("Shoulder")
            icon: "qrc:/icons/servicemenu/schulter.svg"
            available: !form.t73
            value: statusMenuHandler.shoulderHours.toString()
            unit: "[h]"
        }
        ServiceRow {
            objectName: "syslogRow"
            label: qsTr("System messages")
            MouseArea {
                id: syslogArea
                objectName: "syslogArea"
                width: 44
                height: 44
                Image {
                    anchors.fill: parent
                    anchors.margins: 6
                    source: "qrc:/icons/servicemenu/pfeil.svg"
                    sourceSize.width: 32
                    sourceSize.height: 32
                }
            }
        }
    }
}
