import QtQuick 2.15

// One row of the operating-hours panel.
HoursRowForm {
}
