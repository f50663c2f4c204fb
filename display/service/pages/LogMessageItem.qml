import QtQuick 2.15

// The row of the log page's list.
LogMessageItemForm {
}
