import QtQuick 2.15

// The two UV-free light programmes of a cabin without skin sensor, as the
// two halves of a wheel.
Item {
    id: form

    // Clockwise from the top; angles in radians.
    readonly property var wheel: ({
        ring: {inner: 310, outer: 365},
        segments: [
            {programme: sunshineHandler.INTENSITY_BEAUTY, low: 0, high: 3.141, lowIncluded: true,
             highIncluded: false, caption: "Skincare Spectrum",
             text: qsTr("Stimulates intracellular energy production to build up Collagen, Elastin and Hyaluron. This natural anti aging light reduces wrinkles and improves skin feeling & texture.")},
            {programme: sunshineHandler.INTENSITY_ENERGIZING, low: 3.141, high: 6.282, lowIncluded: true,
             highIncluded: false, caption: "Refreshing Spectrum",
             text: qsTr("Stimulates cell metabolism and blood circulation. Ensures better performance & faster regeneration and reduces acute & chronic pains of muscles and joints.")}
        ]
    })

    property alias touchArea: touchArea
    property alias infoBox: infoBox

    Image {
        readonly property bool selected: sunshineHandler.intensity === sunshineHandler.INTENSITY_ENERGIZING
        objectName: "energizing"
        anchors.right: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 50
        width: 346
        height: 692
        source: selected ? "qrc:/icons/t73aussen/energizing_v2_active.png"
                         : "qrc:/icons/t73aussen/energizing_v2_inactive.png"
    }

    Image {
        readonly property bool selected: sunshineHandler.intensity === sunshineHandler.INTENSITY_BEAUTY
        objectName: "beauty"
        anchors.left: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 50
        width: 346
        height: 692
        source: selected ? "qrc:/icons/t73aussen/beauty_v2_active.png"
                         : "qrc:/icons/t73aussen/beauty_v2_inactive.png"
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 50
        horizontalAlignment: Text.AlignHCenter
        font.family: "Futura Bk BT"
        font.pixelSize: 26
        color: colorHandler.textInactive
        text: qsTr("UV-free:\nRed & Infrared")
    }

    MouseArea {
        id: touchArea
        objectName: "wheelArea"
        anchors.fill: parent
    }

    WheelInfoBox {
        id: infoBox
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 66
        anchors.rightMargin: 66
        anchors.bottomMargin: 54
        height: 300
    }
}
