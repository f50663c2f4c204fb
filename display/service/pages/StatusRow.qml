import QtQuick 2.15

// One row of the status panel.
StatusRowForm {
}
