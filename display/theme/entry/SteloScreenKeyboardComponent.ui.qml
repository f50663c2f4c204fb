import QtQuick 2.15
import QtQuick.Controls 2.15

// The standing cabin's keyboard in portrait shape: 44 character keys six to
// a row, space beside the last two, then shift, symbols and backspace, then
// abort and enter; in numeric mode a 3 x 3 pad with "0" below.
Item {
    id: form

    property int keytable: 1
    property int mode: 0
    property var layout: []
    property string symbolsLabel: "@%=?"
    property string shiftLabel: "↓"
    readonly property bool numeric: mode === 1

    property alias modal: modal
    property alias input: input
    property alias characterKeys: characterKeys
    property alias numericKeys: numericKeys
    property alias backspace: backspace
    property alias enter: enter
    property alias abort: abort
    property alias shift: shift
    property alias symbols: symbols
    property alias space: space

    anchors.fill: parent

    Rectangle {
        objectName: "veil"
        anchors.fill: parent
        color: "#000000"
        opacity: 0.2

        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: modal
        anchors.centerIn: parent
        width: 480
        height: form.numeric ? 480 : 900
        radius: 10
        color: "#cccccc"
        border.color: "#fec900"
        border.width: 5

        MouseArea {
            anchors.fill: parent
        }

        TextField {
            id: input
            x: 30
            y: 30
            width: 420
            height: 50
            readOnly: true
            font.family: "Futura Bk BT"
            font.pointSize: 18
            color: "#444748"
            background: Rectangle {
                border.color: "#444748"
            }
        }

        Repeater {
            id: characterKeys
            model: 44

            ScreenKeyboardKey {
                objectName: "key" + (Math.floor(index / 6) + 1) + "." + (index % 6 + 1)
                x: 35 + index % 6 * 70
                y: 110 + Math.floor(index / 6) * 70
                visible: !form.numeric
                text.text: form.layout.length > index ? form.layout[index][form.keytable] : ""
            }
        }

        Repeater {
            id: numericKeys
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"]

            ScreenKeyboardKey {
                objectName: "digit" + modelData
                x: index < 9 ? 30 + index % 3 * 85 : 115
                y: index < 9 ? 110 + Math.floor(index / 3) * 85 : 365
                width: 75
                height: 75
                visible: form.numeric
                text.text: modelData
            }
        }

        ScreenKeyboardKey {
            id: space
            x: 175
            y: 600
            width: 270
            visible: !form.numeric
        }

        ScreenKeyboardKey {
            id: shift
            x: 35
            y: 690
            width: 130
            visible: !form.numeric
            text.text: form.shiftLabel
            text.font.pointSize: 24
        }

        ScreenKeyboardKey {
            id: symbols
            x: 175
            y: 690
            width: 130
            visible: !form.numeric
            text.text: form.symbolsLabel
        }

        ScreenKeyboardKey {
            id: backspace
            x: form.numeric ? 300 : 315
            y: form.numeric ? 110 : 690
            width: form.numeric ? 150 : 130
            height: form.numeric ? 75 : 60
            backspacekey: true
            text.text: "←"
        }

        ScreenKeyboardKey {
            id: abort
            x: form.numeric ? 300 : 35
            y: form.numeric ? 365 : 760
            width: form.numeric ? 150 : 200
            height: form.numeric ? 75 : 110
            text.text: qsTr("Abbruch")
        }

        ScreenKeyboardKey {
            id: enter
            x: form.numeric ? 300 : 245
            y: form.numeric ? 195 : 760
            width: form.numeric ? 150 : 200
            height: form.numeric ? 160 : 110
            text.text: "↵"
            text.font.pointSize: 48
        }
    }
}
