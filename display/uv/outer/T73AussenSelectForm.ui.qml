import QtQuick 2.15
import QtQuick.Shapes 1.15
import "MeasureTime.js" as MeasureTime

// The six light programmes of a cabin with skin sensor on a wheel, the
// sensor's memory in its middle, and the sensor's dialogs over it.
Item {
    id: form

    // Clockwise from the top; angles in radians.
    readonly property var wheel: ({
        ring: {inner: 312, outer: 365},
        segments: [
            {programme: sunshineHandler.INTENSITY_CONTROLLED, active: "qrc:/icons/t73aussen/controlled_active.png",
             inactive: "qrc:/icons/t73aussen/controlled_inactive.png", low: 0, high: 1.0,
             lowIncluded: false, highIncluded: true, caption: "Controlled Spectrum",
             text: qsTr("Variables Lichtspektrum für einen perfekten Teint – ganz ohne Sonnenbrandrisiko. Der Hautsensor misst die individuelle UV-Empfindlichkeit und passt die spektrale Zusammensetzung entsprechend an.")},
            {programme: sunshineHandler.INTENSITY_MIRADEL, active: "qrc:/icons/t73aussen/miradel_active.png",
             inactive: "qrc:/icons/t73aussen/miradel_inactive.png", low: 1.03, high: 2.07,
             lowIncluded: false, highIncluded: true, caption: "Gentle Spectrum",
             text: qsTr("Pflegeorientiertes Lichtspektrum mit intensivem Rotlichtanteil für ein sichtbar verbessertes Hautbild. Ideal für ein sanftes Bräunungserlebnis mit Beauty-Effekt.")},
            {programme: sunshineHandler.INTENSITY_BEAUTY, active: "qrc:/icons/t73aussen/beauty_active.png",
             inactive: "qrc:/icons/t73aussen/beauty_inactive.png", low: 2.07, high: 3.14,
             lowIncluded: false, highIncluded: true, caption: "Skincare Spectrum",
             text: qsTr("Stimuliert die zelluläre Energieproduktion zur Bildung von Kollagen, Elastin und Hyaluron. Dieses natürliche Anti-Aging-Licht reduziert Falten und verbessert Hautgefühl und -struktur.")},
            {programme: sunshineHandler.INTENSITY_ENERGIZING, active: "qrc:/icons/t73aussen/energizing_active.png",
             inactive: "qrc:/icons/t73aussen/energizing_inactive.png", low: 3.14, high: 4.17,
             lowIncluded: false, highIncluded: true, caption: "Refreshing Spectrum",
             text: qsTr("Stimuliert den Zellstoffwechsel und die Durchblutung. Sorgt für eine bessere Leistungsfähigkeit und schnellere Regeneration und reduziert akute sowie chronische Schmerzen in Muskeln und Gelenken.")},
            {programme: sunshineHandler.INTENSITY_DYNAMIC, active: "qrc:/icons/t73aussen/dynamic_active.png",
             inactive: "qrc:/icons/t73aussen/dynamic_inactive.png", low: 4.17, high: 5.23,
             lowIncluded: false, highIncluded: true, caption: "Pigment-Boost Spectrum",
             text: qsTr("Variables Lichtspektrum zur gezielten Bildung neuer Pigmente. Ideal zur Vorbereitung der Haut auf Sonnenurlaube.")},
            {programme: sunshineHandler.INTENSITY_ESSENTIAL, active: "qrc:/icons/t73aussen/essential_active.png",
             inactive: "qrc:/icons/t73aussen/essential_inactive.png", low: 5.23, high: 2 * Math.PI,
             lowIncluded: false, highIncluded: true, caption: "Vitamin D Spectrum",
             text: qsTr("Speziell abgestimmtes Lichtspektrum zur Bildung von Vitamin D3, auch bekannt als das ‚Sonnenvitamin‘.")}
        ]
    })
    readonly property bool memoryShown: tanningHandler.sensorMeasureRemaining !== 0
                                        && tanningHandler.sensorStatus === tanningHandler.STATUS_SUCCESS
                                        && !tanningHandler.tanning

    property alias touchArea: touchArea
    property alias infoBox: infoBox
    property alias resetArea: resetArea
    property alias sensorModal: sensorModal
    property alias sensorStatusModal: sensorStatusModal

    Repeater {
        model: form.wheel.segments

        Image {
            readonly property bool selected: sunshineHandler.intensity === modelData.programme
            objectName: "segment" + modelData.programme
            anchors.centerIn: parent
            width: 730
            height: 730
            source: selected ? modelData.active : modelData.inactive
        }
    }

    Image {
        anchors.centerIn: parent
        width: 300
        height: 300
        source: "qrc:/icons/t73aussen/uvred_circle_white.png"
    }

    Column {
        anchors.centerIn: parent
        visible: form.memoryShown

        Text {
            readonly property string digits: MeasureTime.minutesSeconds(tanningHandler.sensorMeasureRemaining)
            objectName: "sensorMemory"
            anchors.horizontalCenter: parent.horizontalCenter
            font.family: "Futura Bk BT"
            font.pixelSize: 36
            color: "#ffffff"
            text: digits
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            font.family: "Futura Bk BT"
            font.pixelSize: 24
            color: "#ffffff"
            text: qsTr("Lucimet\nMemory")
        }
    }

    Text {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 10
        visible: tanningHandler.sensorShowRGB
        font.family: "Futura Bk BT"
        font.pixelSize: 18
        color: "#ffffff"
        text: "Sensor Info: R " + tanningHandler.sensorDebugR + ", G " + tanningHandler.sensorDebugG
              + ", B " + tanningHandler.sensorDebugB
    }

    MouseArea {
        id: touchArea
        objectName: "wheelArea"
        anchors.fill: parent
    }

    Rectangle {
        id: resetButton
        objectName: "resetButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 73
        anchors.bottomMargin: 81
        width: 106
        height: 106
        radius: 53
        visible: form.memoryShown
        color: colorHandler.sidebar

        Shape {
            anchors.fill: parent

            ShapePath {
                strokeColor: colorHandler.textInactive
                strokeWidth: 5
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathSvg { path: "M 35 35 L 71 71" }
            }

            ShapePath {
                strokeColor: colorHandler.textInactive
                strokeWidth: 5
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathSvg { path: "M 71 35 L 35 71" }
            }
        }

        MouseArea {
            id: resetArea
            anchors.fill: parent
            enabled: infoBox.selection === -1
        }
    }

    Text {
        anchors.horizontalCenter: resetButton.horizontalCenter
        anchors.top: resetButton.bottom
        anchors.topMargin: 4
        visible: form.memoryShown
        horizontalAlignment: Text.AlignHCenter
        font.family: "Futura Bk BT"
        font.pixelSize: 24
        color: colorHandler.textInactive
        text: qsTr("Lucimet\nMessung verwerfen")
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

    SensorModal {
        id: sensorModal
        anchors.fill: parent
        anchors.leftMargin: 66
        anchors.rightMargin: 66
        anchors.topMargin: 54
        anchors.bottomMargin: 54
        visible: tanningHandler.sensorRequest
    }

    SensorStatusModal {
        id: sensorStatusModal
        anchors.fill: parent
        anchors.leftMargin: 66
        anchors.rightMargin: 66
        anchors.topMargin: 400
        anchors.bottomMargin: 54
        visible: tanningHandler.sensorMeasureResultPopupOpen
    }
}
