import QtQuick 2.15

// The plain inner display's comfort: aroma, water mist and air
// conditioning switches, the mist levels below, joined to the mist column
// by an outline.
Item {
    id: form

    property bool aromaUsable: false
    property bool aquaUsable: false
    property bool airconUsable: false
    readonly property bool allFitted: aromaHandler.available !== 0 && aquaHandler.available !== 0
                                      && airconHandler.available !== 0
    property alias columns: columns
    property alias aroma: aroma
    property alias aqua: aqua
    property alias aircon: aircon
    property alias buttonGroup: buttonGroup
    property alias outlineArea: outlineArea
    property alias mistLevels: mistLevels

    Row {
        id: columns
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: form.allFitted ? 47 : 120

        SwitchColumn {
            id: aroma
            objectName: "aroma"
            visible: aromaHandler.available !== 0
            text: qsTr("Aroma")
            imageUrl: "qrc:/icons/innen_hor/aroma_innen_hor_white.svg"
            value: aromaHandler.aroma
            disabled: !form.aromaUsable
            caption.width: 172
            selection.width: 172
            selection.height: 160
        }

        SwitchColumn {
            id: aqua
            objectName: "aqua"
            visible: aquaHandler.available !== 0
            text: qsTr("Aqua Cool")
            imageUrl: "qrc:/icons/innen_hor/aquacool_innen_hor_white.svg"
            value: aquaHandler.aquaCool !== 0
            disabled: !form.aquaUsable
            caption.width: 172
            selection.width: 172
            selection.height: 160
        }

        SwitchColumn {
            id: aircon
            objectName: "aircon"
            visible: airconHandler.available !== 0
            text: qsTr("Klima")
            imageUrl: "qrc:/icons/innen_hor/klima_innen_hor_white.svg"
            value: airconHandler.aircon
            disabled: !form.airconUsable
            caption.width: 172
            selection.width: 172
            selection.height: 160
        }
    }

    // Spans the panel's width from the top of the switches down past the
    // level buttons; the outline is created in it at run time, dimmed
    // apart from the buttons.
    Item {
        id: buttonGroup
        x: 0
        y: columns.y + 80
        width: form.width
        height: 290
        visible: aquaHandler.available !== 0

        Item {
            id: outlineArea
            objectName: "outlineArea"
            anchors.fill: parent
            opacity: aquaHandler.selectable && aquaHandler.aquaCool !== 0 ? 1 : 0.5
        }

        MistLevelButtons {
            id: mistLevels
            anchors.horizontalCenter: parent.horizontalCenter
            y: 188
            spacing: 69
            level: aquaHandler.aquaCool
            disabled: !aquaHandler.selectable || aquaHandler.aquaCool === 0
        }
    }
}
