import QtQuick 2.15

// The door to the service menu on the standing cabin, laid out upright.
PropertiesPage {
    form: form

    SteloPropertiesMenuForm {
        id: form
        anchors.fill: parent
    }
}
