import QtQuick 2.15

// The three mist levels side by side; the one running is toggled.
Row {
    id: form

    property int level: 0
    property bool disabled: false
    property real buttonWidth: 150
    property alias level1: level1
    property alias level2: level2
    property alias level3: level3

    IconButton {
        id: level1
        objectName: "mist1"
        width: form.buttonWidth
        height: 80
        iconSourcePath: "qrc:/icons/innen_hor/aquacool_1_innen_hor_white.svg"
        disabled: form.disabled
        state: form.level === 1 ? "toggled" : ""
    }

    IconButton {
        id: level2
        objectName: "mist2"
        width: form.buttonWidth
        height: 80
        iconSourcePath: "qrc:/icons/innen_hor/aquacool_2_innen_hor_white.svg"
        disabled: form.disabled
        state: form.level === 2 ? "toggled" : ""
    }

    IconButton {
        id: level3
        objectName: "mist3"
        width: form.buttonWidth
        height: 80
        iconSourcePath: "qrc:/icons/innen_hor/aquacool_3_innen_hor_white.svg"
        disabled: form.disabled
        state: form.level === 3 ? "toggled" : ""
    }
}
