import QtQuick 2.15

// The icon of a side button: tinted as selected or not, in the
// high-contrast roles during a session unless `switchHighContrast` is false.
SideBarImageComponent {
}
