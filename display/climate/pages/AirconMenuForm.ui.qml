import QtQuick 2.15

// Whether the customer may choose the air conditioning.
ServicePanel {
    property alias selectableSwitch: selectableSwitch

    caption: qsTr("Klima/Lüftung")

    ServiceSection {
        ServiceRow {
            label: qsTr("Klimaanlage auswählbar")
            ServiceSwitch {
                id: selectableSwitch
                objectName: "airconSelectable"
                checked: airconHandler.selectable
            }
        }
    }
}
