import QtQuick 2.15
import QtQuick.Controls 2.15

// The drop-down list of the service pages: white with a yellow outline, the
// list directly below the box. On the standing cabin's display the list is
// turned by 270 degrees, as that screen is.
ComboBox {
    id: comboBox

    implicitWidth: 180
    implicitHeight: 40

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
        readonly property real listRotation:
            eventHandlerManager.application === eventHandlerManager.APPLICATION_STELO ? 270 : 0

        y: comboBox.height - 1
        width: comboBox.width
        implicitHeight: contentItem.implicitHeight + 2
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: comboBox.popup.visible ? comboBox.delegateModel : null
            currentIndex: comboBox.highlightedIndex
            transform: Rotation { angle: comboBox.popup.listRotation }

            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            color: "#ffffff"
            border.color: "#fec900"
            border.width: 2
            radius: 3
            transform: Rotation { angle: comboBox.popup.listRotation }
        }
    }
}
