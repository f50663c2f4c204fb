import QtQuick 2.15
import "MeasureTime.js" as MeasureTime

// The skin measurement's result; after a success the time left to start
// the session and the choice to discard the measurement.
Rectangle {
    id: form

    readonly property bool success: tanningHandler.sensorStatus === tanningHandler.STATUS_SUCCESS

    property alias discardArea: discardArea

    radius: 10
    border.width: 5
    border.color: "#ffffff"
    gradient: Gradient {
        GradientStop { position: 0; color: "#aaaaaa" }
        GradientStop { position: 1; color: "#000000" }
    }

    // Every touch on the dialog stays here, off the wheel and the reset
    // button beneath.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        width: 90
        height: 2
        color: "#ffffff"
    }

    LumeImage {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        width: 50
        height: 50
        source: "qrc:/icons/t73innen/select_white.svg"
        color: "#ffffff"
    }

    Image {
        readonly property string imageUrl: source
        objectName: "statusIcon"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 30
        width: 70
        height: 70
        source: form.success ? "qrc:/icons/t73aussen/sensor_success.svg" : "qrc:/icons/t73aussen/sensor_failure.svg"
    }

    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 120
        anchors.rightMargin: 90
        anchors.topMargin: 45
        font.family: "Futura Bk BT"
        font.pixelSize: 32
        color: "#ffffff"
        text: form.success ? qsTr("Lucimet Messung erfolgreich") : qsTr("Lucimet Messung fehlgeschlagen")
    }

    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 40
        anchors.rightMargin: 40
        anchors.topMargin: 120
        wrapMode: Text.WordWrap
        font.family: "Futura Bk BT"
        font.pixelSize: 22
        color: "#ffffff"
        text: form.success
              ? qsTr("Die Lucimet Messung war erfolgreich. Sie haben nun 5 Minuten Zeit, um Ihre Besonnung zu starten. Nach Ablauf der Zeit werden die Lucimet Messdaten verworfen.")
              : qsTr("Die Lucimet Messung konnte nicht durchgeführt werden. Bitte versuchen Sie es erneut")
    }

    Text {
        readonly property string digits: text
        objectName: "resultTime"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 40
        visible: form.success
        font.family: "Futura Bk BT"
        font.pixelSize: 36
        color: "#ffffff"
        text: MeasureTime.minutesSeconds(tanningHandler.sensorMeasureRemaining)
    }

    GreyButton {
        objectName: "discardButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 30
        visible: form.success
        text: qsTr("Verwerfen")

        MouseArea {
            id: discardArea
            anchors.fill: parent
        }
    }
}
