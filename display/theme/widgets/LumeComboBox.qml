import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// The drop-down list of the service pages: white with a yellow outline, the
// list directly below the box. On the standing cabin's display the list is
// turned by 270 degrees, as that screen is.
// A box that shows a stored value is given its entry as `shownIndex` and
// writes in `onActivated` (from `index`). Qt's ComboBox leaves a bound
// index stale: a new model (the catalogue changes with the language) puts
// it on the first entry, and a choice stays shown though centrald refused
// it. So the box goes back to the stored entry after both; a value outside
// the model shows no entry. Without `shownIndex` the box is a picker that
// keeps the user's choice.
ComboBox {
    id: comboBox

    property var shownIndex

    function showStored() {
        if (shownIndex === undefined)
            return;
        currentIndex = Qt.binding(function () {
            return comboBox.shownIndex >= 0 && comboBox.shownIndex < comboBox.count ? comboBox.shownIndex : -1;
        });
    }

    implicitWidth: 180
    implicitHeight: 40

    onShownIndexChanged: showStored()
    onModelChanged: showStored()
    onActivated: showStored()

    delegate: ItemDelegate {
        width: comboBox.width
        highlighted: comboBox.highlightedIndex === index
        contentItem: Text {
            text: modelData
            textFormat: Text.PlainText
            color: "#000000"
            font: comboBox.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    indicator: Canvas {
        id: indicator
        x: comboBox.width - width - comboBox.rightPadding
        y: comboBox.topPadding + (comboBox.availableHeight - height) / 2
        width: 12
        height: 8
        contextType: "2d"

        Connections {
            target: comboBox
            function onPressedChanged() { indicator.requestPaint(); }
        }

        onPaint: {
            var context = getContext("2d");
            context.reset();
            if (comboBox.pressed) {
                context.moveTo(0, height);
                context.lineTo(width, height);
                context.lineTo(width / 2, 0);
            } else {
                context.moveTo(0, 0);
                context.lineTo(width, 0);
                context.lineTo(width / 2, height);
            }
            context.closePath();
            context.fillStyle = "#fec900";
            context.fill();
        }
    }

    contentItem: Text {
        leftPadding: 5
        rightPadding: comboBox.indicator.width + comboBox.spacing
        text: comboBox.displayText
        textFormat: Text.PlainText
        font: comboBox.font
        color: "#000000"
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 180
        implicitHeight: 40
        color: "#ffffff"
        border.color: "#fec900"
        border.width: 2
        radius: 3
    }

    popup: Popup {
        id: popup

        // The standing cabin's pages are turned, but the popup lies in the
        // window's unturned overlay: there it takes the screen rectangle its
        // turned list covers, so that it is fitted to the window along the
        // list. The list opens above the box (to the page's top) when it
        // does not fit below and there is more room above, as the upright
        // one does.
        readonly property bool turned: eventHandlerManager.application === eventHandlerManager.APPLICATION_STELO
        readonly property real listRotation: turned ? 270 : 0
        readonly property real listLength: list.contentHeight + 2
        property real roomBelow: 0
        property real roomAbove: 0
        readonly property bool turnedAbove: turned && listLength > roomBelow && roomAbove > roomBelow
        readonly property alias list: list

        x: turned ? comboBox.width : 0
        y: turnedAbove ? 1 - implicitWidth : comboBox.height - 1
        implicitWidth: turned ? Math.min(listLength, turnedAbove ? roomAbove : roomBelow) : comboBox.width
        implicitHeight: turned ? comboBox.width : listLength
        padding: 1

        // On the screen the page's top edge is on the left.
        onAboutToShow: {
            if (turned) {
                roomAbove = comboBox.mapToItem(null, 0, 0).x;
                roomBelow = comboBox.Window.width - comboBox.mapToItem(null, 0, comboBox.height).x;
            }
        }

        contentItem: Item {
            ListView {
                id: list
                // Turned about its top-left corner, which then stands at the
                // popup's bottom-left corner.
                y: popup.turned ? parent.height : 0
                width: popup.turned ? parent.height : parent.width
                height: popup.turned ? parent.width : parent.height
                transform: Rotation { angle: popup.listRotation }
                clip: true
                model: popup.visible ? comboBox.delegateModel : null
                currentIndex: comboBox.highlightedIndex

                ScrollIndicator.vertical: ScrollIndicator {}
            }
        }

        background: Rectangle {
            color: "#ffffff"
            border.color: "#fec900"
            border.width: 2
            radius: 3
        }
    }
}
