import QtQuick 2.15

// Reports its touches while enabled and hands its look on to its icon
// document, which may or may not know `selected` and `highContrast`.
SideButtonComponent {
    id: sideButton

    signal clicked()
    signal pressed()
    signal released()

    function iconDocument() {
        return imageItem.children.length > 0 ? imageItem.children[0] : null;
    }

    function handOn(name, value) {
        var icon = iconDocument();
        if (icon && name in icon)
            icon[name] = value;
    }

    function animate() {
        var icon = iconDocument();
        if (icon && typeof icon.animate === "function")
            icon.animate();
    }

    function placeIcon() {
        var icon = iconDocument();
        if (!icon)
            return;
        icon.anchors.fill = imageItem;
    }

    onHighContrastChanged: handOn("highContrast", highContrast)
    onIsActiveChanged: handOn("selected", isActive)
    imageItem.onChildrenChanged: placeIcon()
    Component.onCompleted: placeIcon()

    mouseArea.onPressed: pressed()
    mouseArea.onReleased: released()
    // A touch taken away (another window, a grab) ends a hold like a
    // release, without a click.
    mouseArea.onCanceled: released()
    mouseArea.onClicked: clicked()
}
