import QtQuick 2.15

// The carousel's places, three of each programme in turn. A translation
// may name other pictures; the level pictures stay.
ListModel {
    ListElement { picture: qsTr("qrc:/icons/t73aussen/mt_hamptons.png"); dimmed: qsTr("qrc:/icons/t73aussen/ot_hamptons.png"); intensityImage: "qrc:/icons/t73aussen/sensitiv.png"; intensity: 1 }
    ListElement { picture: qsTr("qrc:/icons/t73aussen/mt_capri.png"); dimmed: qsTr("qrc:/icons/t73aussen/ot_capri.png"); intensityImage: "qrc:/icons/t73aussen/medium.png"; intensity: 2 }
    ListElement { picture: qsTr("qrc:/icons/t73aussen/mt_bahamas.png"); dimmed: qsTr("qrc:/icons/t73aussen/ot_bahamas.png"); intensityImage: "qrc:/icons/t73aussen/intensiv.png"; intensity: 3 }
    ListElement { picture: qsTr("qrc:/icons/t73aussen/mt_monaco.png"); dimmed: qsTr("qrc:/icons/t73aussen/ot_monaco.png"); intensityImage: "qrc:/icons/t73aussen/sensitiv.png"; intensity: 1 }
    ListElement { picture: qsTr("qrc:/icons/t73aussen/mt_ibiza.png"); dimmed: qsTr("qrc:/icons/t73aussen/ot_ibiza.png"); intensityImage: "qrc:/icons/t73aussen/medium.png"; intensity: 2 }
    ListElement { picture: qsTr("qrc:/icons/t73aussen/mt_hawaii.png"); dimmed: qsTr("qrc:/icons/t73aussen/ot_hawaii.png"); intensityImage: "qrc:/icons/t73aussen/intensiv.png"; intensity: 3 }
    ListElement { picture: qsTr("qrc:/icons/t73aussen/mt_sylt.png"); dimmed: qsTr("qrc:/icons/t73aussen/ot_sylt.png"); intensityImage: "qrc:/icons/t73aussen/sensitiv.png"; intensity: 1 }
    ListElement { picture: qsTr("qrc:/icons/t73aussen/mt_santorini.png"); dimmed: qsTr("qrc:/icons/t73aussen/ot_santorini.png"); intensityImage: "qrc:/icons/t73aussen/medium.png"; intensity: 2 }
    ListElement { picture: qsTr("qrc:/icons/t73aussen/mt_en_maldives.png"); dimmed: qsTr("qrc:/icons/t73aussen/ot_malediven.png"); intensityImage: "qrc:/icons/t73aussen/intensiv.png"; intensity: 3 }
}
