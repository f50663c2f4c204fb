import QtQuick 2.15

// The door to the service menu on every landscape display.
PropertiesPage {
    form: form

    PropertiesMenuForm {
        id: form
        anchors.fill: parent
    }
}
