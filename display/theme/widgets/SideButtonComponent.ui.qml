import QtQuick 2.15
import QtGraphicalEffects 1.15

// A side-bar button: its icon document across the width, the caption below.
Item {
    id: form

    property bool isVisible: false
    property bool isActive: false
    property bool isEnabled: true
    property bool highContrast: false
    property bool isLeft: false
    property bool isRight: false
    property string captionText
    default property alias imageComponent: imageItem.data

    property alias mouseArea: mouseArea
    property alias imageItem: imageItem
    property alias caption: caption
    property alias overlay: overlay

    implicitWidth: 200
    implicitHeight: 150
    visible: isVisible

    Item {
        id: content
        anchors.fill: parent

        Item {
            id: imageItem
            objectName: "imageItem"
            width: form.width
            height: Math.min(form.width, form.height) / 2
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: form.captionText !== "" ? -20 : 0
        }

        Text {
            id: caption
            objectName: "caption"
            anchors.top: imageItem.bottom
            anchors.topMargin: 10
            width: form.width
            horizontalAlignment: Text.AlignHCenter
            font.family: "Futura Bk BT"
            font.pixelSize: 24
            color: form.isActive
                ? (form.highContrast ? colorHandler.textActiveHC : colorHandler.textActive)
                : (form.highContrast ? colorHandler.textInactiveHC : colorHandler.textInactive)
            text: form.captionText
        }
    }

    ColorOverlay {
        id: overlay
        objectName: "overlay"
        anchors.fill: content
        source: content
        color: "#aaaaaa"
        visible: !form.isEnabled
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        enabled: form.isEnabled
    }
}
