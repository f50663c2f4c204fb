import QtQuick 2.15

// Reports the value of the button tapped; the panel writes it.
LevelButtonRowForm {
    id: row

    signal chosen(int value)

    repeater.onItemAdded: item.clicked.connect(function () { row.chosen(item.value); })
}
