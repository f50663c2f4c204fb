import QtQuick 2.15
import "Calendar.js" as Calendar

// Date, time, clock format, time zone and network time. The month sheet's
// cells are named calRC (row R, column C from Monday), with their background
// calRCr and label calRCl.
ServicePanel {
    id: form

    readonly property var monthNames: [qsTr("Januar"), qsTr("Februar"), qsTr("März"), qsTr("April"),
        qsTr("Mai"), qsTr("Juni"), qsTr("Juli"), qsTr("August"), qsTr("September"), qsTr("Oktober"),
        qsTr("November"), qsTr("Dezember")]
    readonly property var weekdayNames: [qsTr("Mo"), qsTr("Di"), qsTr("Mi"), qsTr("Do"), qsTr("Fr"),
        qsTr("Sa"), qsTr("So")]

    signal cellClicked(string label)

    property alias monthCaptionLabel: monthCaptionLabel
    property alias yearBackMouseArea: yearBack
    property alias monthBackMouseArea: monthBack
    property alias monthForwardMouseArea: monthForward
    property alias yearForwardMouseArea: yearForward
    property alias calendarCells: calendarCells
    property alias timeHours: timeHours
    property alias timeMinutes: timeMinutes
    property alias meridiemIndication: meridiemIndication
    property alias hourMinusMouseArea: hourMinus
    property alias hourPlusMouseArea: hourPlus
    property alias minuteMinusMouseArea: minuteMinus
    property alias minutePlusMouseArea: minutePlus
    property alias hour12Switch: hour12Switch
    property alias tzChosen: tzChosen
    property alias tzContinentCombo: tzContinentCombo
    property alias tzCombo: tzCombo
    property alias ntpSwitch: ntpSwitch

    caption: qsTr("Datum/Uhrzeit")

    ServiceSection {
        Column {
            width: parent.width
            spacing: 14
            topPadding: 10
            bottomPadding: 10

            Row {
                spacing: 10
                height: 44

                Image {
                    objectName: "dateIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/icons/servicemenu/datum.svg"
                    sourceSize.width: 40
                    sourceSize.height: 40
                }
                ServiceButton {
                    id: yearBack
                    objectName: "yearBack"
                    width: 50
                    text: "<"
                }
                ServiceButton {
                    id: monthBack
                    objectName: "monthBack"
                    width: 50
                    text: "–"
                }
                Text {
                    id: monthCaptionLabel
                    objectName: "monthCaptionLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 220
                    horizontalAlignment: Text.AlignHCenter
                    text: dateTimeHandler.month >= 1 && dateTimeHandler.month <= 12
                          ? form.monthNames[dateTimeHandler.month - 1] + " " + ("000" + dateTimeHandler.year).slice(-4)
                          : ""
                    color: "#000000"
                    font.family: "Futura Bk BT"
                    font.pixelSize: 22
                }
                ServiceButton {
                    id: monthForward
                    objectName: "monthForward"
                    width: 50
                    text: "+"
                }
                ServiceButton {
                    id: yearForward
                    objectName: "yearForward"
                    width: 50
                    text: ">"
                }
            }

            Rectangle {
                objectName: "calendar"
                width: calendarGrid.width + 2
                height: calendarGrid.height + 2
                border.color: "#444748"
                border.width: 1

                Grid {
                    id: calendarGrid
                    x: 1
                    y: 1
                    columns: 7

                    Repeater {
                        model: form.weekdayNames
                        Text {
                            width: 60
                            height: 34
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: modelData
                            color: "#444748"
                            font.family: "Futura Bk BT"
                            font.pixelSize: 16
                            font.bold: true
                        }
                    }

                    Repeater {
                        id: calendarCells
                        model: 42

                        Item {
                            readonly property string name: "cal" + Math.floor(index / 7) + index % 7
                            readonly property string label: Calendar.cellLabel(index, dateTimeHandler.dowFirstDay,
                                                                                 dateTimeHandler.month, dateTimeHandler.year)
                            objectName: name
                            width: 60
                            height: 40

                            Rectangle {
                                objectName: parent.name + "r"
                                anchors.fill: parent
                                anchors.margins: 2
                                radius: 4
                                color: parent.label !== "" && parseInt(parent.label, 10) === dateTimeHandler.day
                                       ? "#fec900" : "transparent"
                            }
                            Text {
                                objectName: parent.name + "l"
                                anchors.centerIn: parent
                                text: parent.label
                                color: "#000000"
                                font.family: "Futura Bk BT"
                                font.pixelSize: 18
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: form.cellClicked(parent.label)
                            }
                        }
                    }
                }
            }

            Row {
                spacing: 10
                height: 100

                Image {
                    objectName: "timeIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/icons/servicemenu/uhrzeit_deaktiv.svg"
                    sourceSize.width: 40
                    sourceSize.height: 40
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    ServiceButton {
                        id: hourPlus
                        objectName: "hourPlus"
                        width: 50
                        text: "+"
                    }
                    ServiceButton {
                        id: hourMinus
                        objectName: "hourMinus"
                        width: 50
                        text: "–"
                    }
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 90
                    height: 84
                    radius: 6
                    color: "#444748"

                    Text {
                        id: timeHours
                        objectName: "timeHours"
                        anchors.centerIn: parent
                        text: ("0" + (dateTimeHandler.dateFormat12Hour ? dateTimeHandler.hour12 : dateTimeHandler.hour)).slice(-2)
                        color: "#ffffff"
                        font.family: "Futura Bk BT"
                        font.pixelSize: 40
                    }
                    Rectangle { y: parent.height / 2; width: parent.width; height: 2; color: "#ffffff" }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: ":"
                    color: "#444748"
                    font.family: "Futura Bk BT"
                    font.pixelSize: 40
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 90
                    height: 84
                    radius: 6
                    color: "#444748"

                    Text {
                        id: timeMinutes
                        objectName: "timeMinutes"
                        anchors.centerIn: parent
                        text: ("0" + dateTimeHandler.minute).slice(-2)
                        color: "#ffffff"
                        font.family: "Futura Bk BT"
                        font.pixelSize: 40
                    }
                    Rectangle { y: parent.height / 2; width: parent.width; height: 2; color: "#ffffff" }
                    Text {
                        id: meridiemIndication
                        objectName: "meridiemIndication"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 4
                        visible: dateTimeHandler.dateFormat12Hour
                        text: dateTimeHandler.hour < 12 ? "AM" : "PM"
                        color: "#fec900"
                        font.family: "Futura Bk BT"
                        font.pixelSize: 14
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    ServiceButton {
                        id: minutePlus
                        objectName: "minutePlus"
                        width: 50
                        text: "+"
                    }
                    ServiceButton {
                        id: minuteMinus
                        objectName: "minuteMinus"
                        width: 50
                        text: "–"
                    }
                }
            }

            ServiceRow {
                label: qsTr("Zeitanzeige im 12 Stunden Format")
                ServiceSwitch {
                    id: hour12Switch
                    objectName: "hour12Switch"
                    checked: dateTimeHandler.dateFormat12Hour
                }
            }

            ServiceRow {
                label: qsTr("Zeitzone")
                Text {
                    id: tzChosen
                    objectName: "tzChosen"
                    anchors.verticalCenter: parent.verticalCenter
                    text: dateTimeHandler.timezone
                    textFormat: Text.PlainText
                    color: "#000000"
                    font.family: "Futura Bk BT"
                    font.pixelSize: 18
                }
            }
            LumeComboBox {
                id: tzContinentCombo
                objectName: "tzContinentCombo"
                width: 360
                model: dateTimeHandler.regions
                currentIndex: -1
                displayText: qsTr("Region auswählen...")
            }
            LumeComboBox {
                id: tzCombo
                objectName: "tzCombo"
                width: 360
                visible: false
            }

            ServiceRow {
                label: qsTr("Datum/Uhrzeit über Netzwerk synchronisieren")
                ServiceSwitch {
                    id: ntpSwitch
                    objectName: "ntpSwitch"
                    checked: dateTimeHandler.ntp
                }
            }
        }
    }
}
