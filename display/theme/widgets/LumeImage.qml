import QtQuick 2.15
import QtGraphicalEffects 1.15

// A picture drawn in one colour: every opaque pixel takes `color`, so one
// white-on-transparent icon serves every theme.
Item {
    id: lumeImage

    property alias source: inner.source
    property color color: "#000000"
    property alias fillMode: inner.fillMode
    property alias image: inner
    property bool overlayDisable: false

    Image {
        id: inner
        anchors.fill: parent
        smooth: true
        sourceSize.width: width
        sourceSize.height: height
        visible: lumeImage.overlayDisable
    }

    ColorOverlay {
        anchors.fill: inner
        source: inner
        color: lumeImage.color
        visible: !lumeImage.overlayDisable
    }
}
