import QtQuick 2.15

// Shows one entry of the unassigned list; it takes no input.
DaliAddressDelegateForm {
}
