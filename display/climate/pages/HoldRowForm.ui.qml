import QtQuick 2.15

// A service row with a button to hold and the hint how long.
ServiceRow {
    id: form

    property alias source: button.source
    property alias button: button

    unit: qsTr("Zum Aktivieren 2s halten")

    ServiceIconButton {
        id: button
        objectName: form.objectName + "Button"
    }
}
