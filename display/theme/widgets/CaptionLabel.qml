import QtQuick 2.15

// The caption above a group of controls on a panel.
CaptionLabelComponent {
}
