import QtQuick 2.15

// The standing cabin's comfort: the body fan and aroma side by side, the
// water mist with its levels centred below, framed by an outline.
Item {
    id: form

    property bool aromaUsable: false
    property bool aquaUsable: false
    readonly property bool aquaFitted: aquaHandler.available !== 0
    property alias air: air
    property alias aroma: aroma
    property alias aqua: aqua
    property alias mistLevels: mistLevels

    Row {
        id: columns
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: 34

        FanColumn {
            id: air
            objectName: "air"
            text: qsTr("Air")
            imageUrl: "qrc:/icons/innen_hor/korper_innen_hor_white.svg"
            userValue: airHandler.bodyLevel
        }

        SwitchColumn {
            id: aroma
            objectName: "aroma"
            visible: aromaHandler.available !== 0
            text: qsTr("Aroma")
            imageUrl: "qrc:/icons/innen_hor/aroma_innen_hor_white.svg"
            value: aromaHandler.aroma
            disabled: !form.aromaUsable
        }
    }

    Rectangle {
        id: outline
        objectName: "outline"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: columns.bottom
        anchors.topMargin: 30
        width: mistLevels.width + 30
        height: mist.height + 30
        visible: form.aquaFitted
        color: "transparent"
        radius: 5
        border.width: 4
        border.color: tanningHandler.tanning ? "#000000" : "#ffffff"
        opacity: form.aquaFitted && aquaHandler.selectable && aquaHandler.aquaCool !== 0 ? 1 : 0.5
    }

    Column {
        id: mist
        anchors.horizontalCenter: outline.horizontalCenter
        anchors.top: outline.top
        anchors.topMargin: 15
        visible: form.aquaFitted
        spacing: 20

        SwitchColumn {
            id: aqua
            objectName: "aqua"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Aqua Cool")
            imageUrl: "qrc:/icons/innen_hor/aquacool_innen_hor_white.svg"
            value: aquaHandler.aquaCool !== 0
            disabled: !form.aquaUsable
        }

        MistLevelButtons {
            id: mistLevels
            spacing: 16
            buttonWidth: 120
            level: aquaHandler.aquaCool
            disabled: !form.aquaFitted || !aquaHandler.selectable || aquaHandler.aquaCool === 0
        }
    }
}
