import QtQuick 2.15

// Every control writes through the shared columns and choices.
T73SelectForm {
}
