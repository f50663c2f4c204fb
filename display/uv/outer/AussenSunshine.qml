import QtQuick 2.15

// Each button writes its programme itself.
AussenSunshineForm {
}
