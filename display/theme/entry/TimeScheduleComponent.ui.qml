import QtQuick 2.15

// One row of a weekly schedule: on and off time boxes with their step
// buttons, the seven day buttons and the bin. Colours are fixed.
Item {
    id: form

    property int selectedDays: 0
    property int onHour: 0
    property int onMinute: 0
    property int offHour: 0
    property int offMinute: 0
    property bool upperDivVisible: true
    property bool changingOnHours: false
    property bool changingOnMinutes: false
    property bool changingOffHours: false
    property bool changingOffMinutes: false
    readonly property bool changingOn: changingOnHours || changingOnMinutes
    readonly property bool changingOff: changingOffHours || changingOffMinutes
    // One plain translation each, so that a new language relabels the days.
    readonly property string mondayText: qsTr("Mo")
    readonly property string tuesdayText: qsTr("Di")
    readonly property string wednesdayText: qsTr("Mi")
    readonly property string thursdayText: qsTr("Do")
    readonly property string fridayText: qsTr("Fr")
    readonly property string saturdayText: qsTr("Sa")
    readonly property string sundayText: qsTr("So")

    property alias hourOnArea: hourOnArea
    property alias minuteOnArea: minuteOnArea
    property alias hourOffArea: hourOffArea
    property alias minuteOffArea: minuteOffArea
    property alias minusOn: minusOn
    property alias plusOn: plusOn
    property alias minusOff: minusOff
    property alias plusOff: plusOff
    property alias dayButtons: dayButtons
    property alias binArea: binArea

    width: eventHandlerManager.application === eventHandlerManager.APPLICATION_INNEN ? 564
         : eventHandlerManager.application === eventHandlerManager.APPLICATION_STELO ? 540 : 820
    height: 125

    Rectangle {
        objectName: "divider"
        x: 20
        width: form.width - 40
        height: 1
        color: "#aaaaaa"
        visible: form.upperDivVisible
    }

    Text {
        objectName: "timeLabel"
        x: 20
        y: 20
        height: 40
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Zeit:")
        font.family: "Futura Bk BT"
        font.pointSize: 18
    }

    Text {
        anchors.right: onBox.left
        anchors.rightMargin: 20
        anchors.verticalCenter: onBox.verticalCenter
        objectName: "onLabel"
        visible: !form.changingOn
        text: qsTr("An")
        font.family: "Futura Bk BT"
        font.pointSize: 18
    }

    Image {
        objectName: "minusOn"
        anchors.right: onBox.left
        y: onBox.y
        width: 60
        height: 40
        visible: form.changingOn
        source: "qrc:/icons/servicemenu/minus_config.svg"
        fillMode: Image.PreserveAspectFit

        MouseArea {
            id: minusOn
            anchors.fill: parent
        }
    }

    Rectangle {
        id: onBox
        x: form.width / 2 - 110
        y: 20
        width: 100
        height: 40
        radius: 5
        border.color: "#fec900"
        border.width: 3

        Rectangle {
            objectName: "onHourField"
            x: 3
            y: 3
            width: 47
            height: 34
            radius: 2
            color: form.changingOnHours ? "#fec900" : "#ffffff"

            MouseArea {
                id: hourOnArea
                anchors.fill: parent
            }
        }

        Rectangle {
            objectName: "onMinuteField"
            x: 50
            y: 3
            width: 47
            height: 34
            radius: 2
            color: form.changingOnMinutes ? "#fec900" : "#ffffff"

            MouseArea {
                id: minuteOnArea
                anchors.fill: parent
            }
        }

        Text {
            objectName: "onTime"
            anchors.centerIn: parent
            text: (form.onHour < 10 ? "0" : "") + form.onHour + ":" + (form.onMinute < 10 ? "0" : "") + form.onMinute
            font.family: "Futura Bk BT"
            font.pointSize: 18
        }
    }

    Image {
        objectName: "plusOn"
        anchors.left: onBox.right
        y: onBox.y
        width: 60
        height: 40
        visible: form.changingOn
        source: "qrc:/icons/servicemenu/plus_config.svg"
        fillMode: Image.PreserveAspectFit

        MouseArea {
            id: plusOn
            anchors.fill: parent
        }
    }

    Text {
        anchors.right: offBox.left
        anchors.rightMargin: 20
        anchors.verticalCenter: offBox.verticalCenter
        visible: !form.changingOff
        text: qsTr("Aus")
        font.family: "Futura Bk BT"
        font.pointSize: 18
    }

    Image {
        objectName: "minusOff"
        anchors.right: offBox.left
        y: offBox.y
        width: 60
        height: 40
        visible: form.changingOff
        source: "qrc:/icons/servicemenu/minus_config.svg"
        fillMode: Image.PreserveAspectFit

        MouseArea {
            id: minusOff
            anchors.fill: parent
        }
    }

    Rectangle {
        id: offBox
        x: form.width - 160
        y: 20
        width: 100
        height: 40
        radius: 5
        border.color: "#fec900"
        border.width: 3

        Rectangle {
            objectName: "offHourField"
            x: 3
            y: 3
            width: 47
            height: 34
            radius: 2
            color: form.changingOffHours ? "#fec900" : "#ffffff"

            MouseArea {
                id: hourOffArea
                anchors.fill: parent
            }
        }

        Rectangle {
            objectName: "offMinuteField"
            x: 50
            y: 3
            width: 47
            height: 34
            radius: 2
            color: form.changingOffMinutes ? "#fec900" : "#ffffff"

            MouseArea {
                id: minuteOffArea
                anchors.fill: parent
            }
        }

        Text {
            objectName: "offTime"
            anchors.centerIn: parent
            text: (form.offHour < 10 ? "0" : "") + form.offHour + ":" + (form.offMinute < 10 ? "0" : "") + form.offMinute
            font.family: "Futura Bk BT"
            font.pointSize: 18
        }
    }

    Image {
        objectName: "plusOff"
        anchors.left: offBox.right
        y: offBox.y
        width: 60
        height: 40
        visible: form.changingOff
        source: "qrc:/icons/servicemenu/plus_config.svg"
        fillMode: Image.PreserveAspectFit

        MouseArea {
            id: plusOff
            anchors.fill: parent
        }
    }

    Row {
        x: 10
        y: 75
        spacing: 20

        Repeater {
            id: dayButtons
            model: [form.mondayText, form.tuesdayText, form.wednesdayText, form.thursdayText, form.fridayText,
                form.saturdayText, form.sundayText]

            Rectangle {
                readonly property bool selected: (form.selectedDays & (1 << index)) !== 0
                property alias touchArea: dayArea

                objectName: "day" + index
                width: 50
                height: 40
                radius: 5
                border.color: "#fec900"
                color: selected ? "#fec900" : "#ffffff"

                Text {
                    objectName: "dayLabel" + index
                    anchors.centerIn: parent
                    text: modelData
                    color: parent.selected ? "#ffffff" : "#000000"
                    font.family: "Futura Bk BT"
                    font.pointSize: 18
                }

                MouseArea {
                    id: dayArea
                    anchors.fill: parent
                }
            }
        }
    }

    LumeImage {
        objectName: "bin"
        x: form.width - 48
        y: 71
        width: 48
        height: 48
        source: "qrc:/icons/servicemenu/korb.svg"
        color: "#444748"
        fillMode: Image.PreserveAspectFit

        MouseArea {
            id: binArea
            anchors.fill: parent
        }
    }
}
