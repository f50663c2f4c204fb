import QtQuick 2.15

// One row of a service section.
ServiceRowForm {
}
