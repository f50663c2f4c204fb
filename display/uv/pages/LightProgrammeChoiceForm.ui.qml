import QtQuick 2.15

// "Redlight & Infrared" over the two light programmes.
Column {
    id: form

    property alias buttons: buttons

    spacing: 10

    CaptionLabel {
        width: 300
        height: 70
        text: qsTr("Redlight & Infrared")
    }

    DoubleButton {
        id: buttons
        objectName: "lightButtons"
        width: 300
        height: 82
        text1: qsTr("Beauty Light")
        text2: qsTr("Energizing Light")
        selected1: sunshineHandler.intensity === sunshineHandler.INTENSITY_BEAUTY
        selected2: sunshineHandler.intensity === sunshineHandler.INTENSITY_ENERGIZING
    }
}
