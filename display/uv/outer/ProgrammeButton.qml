import QtQuick 2.15

ProgrammeButtonForm {
    touchArea.onClicked: sunshineHandler.intensity = programme
}
