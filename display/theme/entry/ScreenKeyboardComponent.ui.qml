import QtQuick 2.15
import QtQuick.Controls 2.15

// The service menu's keyboard: a veil over the whole frame and a centred
// panel with the text field, 43 character keys in four rows and the
// function keys; in numeric mode a 3 x 3 pad with "0" below.
Item {
    id: form

    property int keytable: 1
    property int mode: 0
    property bool caps: false
    property var layout: []
    property string symbolsLabel: "@%=?"
    property string shiftLabel: "⇧"
    property string httpLabel: "https://"
    property bool httpVisible: false
    readonly property bool numeric: mode === 1
    readonly property var rowStart: [30, 95, 110, 135]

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
    property alias http: http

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
        width: form.numeric ? 600 : 1000
        height: 480
        radius: 10
        color: "#ffffff"
        border.color: "#fec900"
        border.width: 5

        MouseArea {
            anchors.fill: parent
        }

        TextField {
            id: input
            x: 30
            y: 30
            width: modal.width - 60
            height: 50
            font.family: "Futura Bk BT"
            font.pointSize: 18
            color: "#444748"
            focus: true
            cursorVisible: true
            background: Rectangle {
                border.color: "#444748"
            }
        }

        Repeater {
            id: characterKeys
            model: 43

            ScreenKeyboardKey {
                readonly property int row: Math.floor(index / 11)
                objectName: "key" + (row + 1) + "." + (index - row * 11 + 1)
                x: form.rowStart[row] + (index - row * 11) * 70
                y: 110 + row * 70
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
            id: backspace
            x: form.numeric ? 400 : 800
            y: 110
            width: 170
            height: form.numeric ? 75 : 60
            backspacekey: true
            text.text: "←"
        }

        ScreenKeyboardKey {
            id: enter
            x: form.numeric ? 400 : 870
            y: form.numeric ? 195 : 180
            width: form.numeric ? 170 : 100
            height: form.numeric ? 160 : 200
            text.text: "↵"
            text.font.pointSize: 48
        }

        ScreenKeyboardKey {
            id: shift
            x: 30
            y: 320
            width: 95
            visible: !form.numeric
            shiftkey: true
            text.text: form.shiftLabel
            text.font.pointSize: 24
        }

        ScreenKeyboardKey {
            id: symbols
            x: 30
            y: 390
            width: 100
            visible: !form.numeric
            text.text: form.symbolsLabel
        }

        ScreenKeyboardKey {
            id: space
            x: 140
            y: 390
            width: 500
            visible: !form.numeric
        }

        ScreenKeyboardKey {
            id: http
            x: form.numeric ? 200 : 650
            y: form.numeric ? 365 : 390
            width: 110
            height: form.numeric ? 75 : 60
            visible: form.httpVisible
            text.text: form.httpLabel
        }

        ScreenKeyboardKey {
            id: abort
            x: form.numeric ? 400 : 800
            y: form.numeric ? 365 : 390
            width: 170
            height: form.numeric ? 75 : 60
            text.text: qsTr("Abbruch")
        }
    }
}
