import QtQuick 2.15

// Reports a touch anywhere on the entry.
WlanFoundComponent {
    signal touched()

    touchArea.onClicked: touched()
}
