import QtQuick 2.15

// Service choice of the T73 outer displays.
ServiceChoicePopup {
    form: form

    T73AussenServiceChoiceComponent {
        id: form
    }
}
