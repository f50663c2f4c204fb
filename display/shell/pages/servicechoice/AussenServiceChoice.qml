import QtQuick 2.15

// Service choice of the plain outer display.
ServiceChoicePopup {
    form: form

    AussenServiceChoiceComponent {
        id: form
    }
}
