import QtQuick 2.15

// Three or four mutually exclusive choices stacked in a column.
Item {
    id: form

    property string captionChoice1
    property string captionChoice2
    property string captionChoice3
    property string captionChoice4
    property string icon1
    property string icon2
    property string icon3
    property string icon4
    property bool choice1Enabled: true
    property bool choice2Enabled: true
    property bool choice3Enabled: true
    property bool choice4Enabled: true
    property int choices: 3
    property bool switchContrast: true
    property bool highContrast: switchContrast && tanningHandler.tanning

    property int selectedChoice: 0
    readonly property int shownChoices: choices >= 4 ? 4 : 3
    readonly property real choiceHeight: (height - (choices - 1) * 10) / choices
    readonly property var choiceEnabled: [choice1Enabled, choice2Enabled, choice3Enabled, choice4Enabled]
    property alias touchArea: touchArea

    implicitWidth: 250
    implicitHeight: 250

    states: [
        State { name: "selected0"; PropertyChanges { target: form; selectedChoice: 0 } },
        State { name: "selected1"; PropertyChanges { target: form; selectedChoice: 1 } },
        State { name: "selected2"; PropertyChanges { target: form; selectedChoice: 2 } },
        State { name: "selected3"; PropertyChanges { target: form; selectedChoice: 3 } },
        State { name: "selected4"; PropertyChanges { target: form; selectedChoice: 4 } }
    ]

    Repeater {
        model: form.shownChoices

        Rectangle {
            readonly property int num: index + 1
            readonly property bool selected: form.selectedChoice === num
            readonly property string caption: [form.captionChoice1, form.captionChoice2,
                                               form.captionChoice3, form.captionChoice4][index]
            readonly property string iconSource: [form.icon1, form.icon2, form.icon3, form.icon4][index]
            readonly property color tint: selected
                ? (form.highContrast ? colorHandler.textActiveHC : colorHandler.textActive)
                : (form.highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive)

            objectName: "choice" + num
            y: index * (form.choiceHeight + 10)
            width: form.width
            height: form.choiceHeight
            radius: 10
            opacity: form.choiceEnabled[index] ? 1 : 0.5
            color: selected
                ? (form.highContrast ? colorHandler.baseActiveHC : colorHandler.baseActive)
                : (form.highContrast ? colorHandler.baseInactiveHC : colorHandler.baseInactive)
            border.width: form.highContrast ? 3 : 0
            border.color: "#000000"

            ColorFade on color {}

            LumeImage {
                objectName: "icon"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                visible: parent.iconSource !== ""
                source: parent.iconSource
                color: parent.tint

                ColorFade on color {}
            }

            Text {
                objectName: "caption"
                x: parent.iconSource !== "" ? 60 : 12
                width: parent.width - x - 12
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: parent.iconSource !== "" ? Text.AlignLeft : Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: "Futura Bk BT"
                font.pixelSize: 24
                color: parent.tint
                text: parent.caption

                ColorFade on color {}
            }
        }
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
    }
}
