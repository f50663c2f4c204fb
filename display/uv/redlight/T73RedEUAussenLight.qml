import QtQuick 2.15

T73RedEUAussenLightForm {
}
