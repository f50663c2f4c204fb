import QtQuick 2.15

// Passes on only the levels between minValue and maxValue; the panel writes
// them, and the ring shows the level once centrald reports it.
LevelColumnForm {
    id: column

    signal levelChosen(int level)
    signal longPressed()

    ring.onLevelChanged: {
        if (level >= column.minValue && level <= column.maxValue)
            column.levelChosen(level);
    }
    ring.onLongPressed: column.longPressed()
}
