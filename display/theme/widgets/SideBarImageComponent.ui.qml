import QtQuick 2.15

// Three stacked pictures filling the item; the first shows `imageUrl`, the
// other two are for derived icons.
Item {
    id: form

    property string imageUrl
    property bool selected: false
    property bool colorDisable: false
    property bool switchHighContrast: true

    readonly property bool highContrastTint: switchHighContrast && tanningHandler.tanning
    property alias image1: image1
    property alias image2: image2
    property alias secretImage: secretImage
    property alias image2animation: image2animation

    implicitWidth: 100
    implicitHeight: 100

    LumeImage {
        id: image1
        objectName: "image1"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: form.imageUrl
        overlayDisable: form.colorDisable
        color: form.selected
            ? (form.highContrastTint ? colorHandler.textActiveHC : colorHandler.textActive)
            : (form.highContrastTint ? colorHandler.textInactiveHC : colorHandler.textInactive)
    }

    LumeImage {
        id: image2
        objectName: "image2"
        anchors.fill: parent
        visible: false
        fillMode: Image.PreserveAspectFit
        overlayDisable: form.colorDisable
    }

    LumeImage {
        id: secretImage
        objectName: "secretImage"
        anchors.fill: parent
        visible: false
        fillMode: Image.PreserveAspectFit
        overlayDisable: form.colorDisable
    }

    ScaleAnimator {
        id: image2animation
        target: image2
        from: 0.85
        to: 1.0
        duration: 1000
        easing.type: Easing.OutBack
        easing.overshoot: 10
        running: false
    }
}
