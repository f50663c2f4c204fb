import QtQuick 2.15
import QtQuick.Controls 2.15

// The service-code pad: heading, masked code and twelve keys.
Rectangle {
    id: form

    property string enteredCode
    property alias codeInput: codeInput
    property alias numpadButton0: numpadButton0
    property alias numpadButton1: numpadButton1
    property alias numpadButton2: numpadButton2
    property alias numpadButton3: numpadButton3
    property alias numpadButton4: numpadButton4
    property alias numpadButton5: numpadButton5
    property alias numpadButton6: numpadButton6
    property alias numpadButton7: numpadButton7
    property alias numpadButton8: numpadButton8
    property alias numpadButton9: numpadButton9
    property alias numpadButtonOk: numpadButtonOk
    property alias numpadButtonBackspace: numpadButtonBackspace

    // The size the properties menus give it: the keys fill the lower part.
    width: 330
    height: 400
    radius: 10
    color: "#ffffff"

    Image {
        id: serviceIcon
        x: 24
        y: 16
        width: 36
        height: 36
        source: "qrc:/icons/servicemenu/service.svg"
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
    }

    Text {
        anchors.left: serviceIcon.right
        anchors.leftMargin: 14
        anchors.verticalCenter: serviceIcon.verticalCenter
        text: qsTr("Service Code")
        color: "#fec900"
        font.family: "Futura Bk BT"
        font.pointSize: 24
    }

    TextField {
        id: codeInput
        x: 24
        y: 62
        width: 282
        height: 50
        readOnly: true
        text: form.enteredCode
        echoMode: TextInput.Password
        passwordCharacter: "•"
        color: "#aaaaaa"
        horizontalAlignment: TextInput.AlignHCenter
        font.family: "Futura Bk BT"
        font.pointSize: 24
        background: Rectangle {
            radius: 5
            border.color: "#aaaaaa"
        }
    }

    Grid {
        x: 24
        y: 124
        columns: 3
        spacing: 6

        NumpadButton { id: numpadButton1; number: 1; numberString: "1" }
        NumpadButton { id: numpadButton2; number: 2; numberString: "2" }
        NumpadButton { id: numpadButton3; number: 3; numberString: "3" }
        NumpadButton { id: numpadButton4; number: 4; numberString: "4" }
        NumpadButton { id: numpadButton5; number: 5; numberString: "5" }
        NumpadButton { id: numpadButton6; number: 6; numberString: "6" }
        NumpadButton { id: numpadButton7; number: 7; numberString: "7" }
        NumpadButton { id: numpadButton8; number: 8; numberString: "8" }
        NumpadButton { id: numpadButton9; number: 9; numberString: "9" }
        NumpadButton {
            id: numpadButtonOk
            number: -1
            backgroundColor: "#fec900"
            numberIcon: "qrc:/icons/servicemenu/haken_white.svg"
        }
        NumpadButton { id: numpadButton0; number: 0; numberString: "0" }
        NumpadButton {
            id: numpadButtonBackspace
            number: -2
            numberIcon: "qrc:/icons/servicemenu/delete.svg"
        }
    }
}
