import QtQuick 2.15

// One captioned section of a service panel.
ServiceSectionForm {
}
