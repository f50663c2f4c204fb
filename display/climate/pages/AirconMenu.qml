import QtQuick 2.15

AirconMenuForm {
    selectableSwitch.onClicked: airconHandler.selectable = !airconHandler.selectable
}
