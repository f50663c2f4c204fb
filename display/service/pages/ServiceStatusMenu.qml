import QtQuick 2.15

// Asks the service menu for the messages page.
ServiceStatusMenuForm {
    signal syslogPanelRequested()

    syslogArea.onClicked: syslogPanelRequested()
}
