import QtQuick 2.15

SunBodyColumnForm {
    onLevelChosen: sunshineHandler.bodyLevel = level
}
