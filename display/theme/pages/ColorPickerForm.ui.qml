import QtQuick 2.15

// "Farbauswahl": hue, saturation and value sliders, the result swatch, the
// hexadecimal text and the two buttons.
ServicePanel {
    id: form

    property alias hexcolorInput: hexcolorInput
    property alias colorRect: colorRect
    property alias colorSlider: colorSlider
    property alias saturationSlider: saturationSlider
    property alias brightnessSlider: brightnessSlider
    property alias confirm: confirm
    property alias cancel: cancel

    caption: qsTr("Farbauswahl")

    ServiceSection {
        ServiceRow {
            label: qsTr("Farbe")
            HueSlider {
                id: colorSlider
                objectName: "colorSlider"
                width: 400
            }
        }
        ServiceRow {
            label: qsTr("Sättigung")
            GradientSlider {
                id: saturationSlider
                objectName: "saturationSlider"
                width: 400
                from: 0
                to: 255
                trackColors: ["#aaaaaa", "#aaaaaa"]
            }
        }
        ServiceRow {
            label: qsTr("Helligkeit")
            GradientSlider {
                id: brightnessSlider
                objectName: "brightnessSlider"
                width: 400
                from: 0
                to: 255
                trackColors: ["#000000", "#ffffff"]
            }
        }
        ServiceRow {
            label: qsTr("Ergebnis")
            Rectangle {
                id: colorRect
                objectName: "colorRect"
                width: 120
                height: 40
                radius: 8
                border.color: "#aaaaaa"
                border.width: 1
            }
            Rectangle {
                width: 160
                height: 40
                radius: 5
                color: "#ffffff"
                border.color: "#444748"
                border.width: 1

                TextInput {
                    id: hexcolorInput
                    objectName: "hexcolorInput"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    verticalAlignment: TextInput.AlignVCenter
                    maximumLength: 7
                    validator: RegularExpressionValidator { regularExpression: /#[0-9A-Fa-f]{6}/ }
                    color: "#000000"
                    font.family: "Futura Bk BT"
                    font.pixelSize: 18
                }
            }
        }
        Row {
            spacing: 20
            height: 60
            ServiceButton {
                id: confirm
                objectName: "confirm"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Ok")
            }
            ServiceButton {
                id: cancel
                objectName: "cancel"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Abbrechen")
            }
        }
    }
}
