import QtQuick 2.15

// The outer displays' logo: a press, not the release, asks for the service
// choice.
AussenLogoForm {
    id: logo

    signal serviceMenuRequested()

    logoMouseArea.onPressed: logo.serviceMenuRequested()
}
