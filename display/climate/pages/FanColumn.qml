import QtQuick 2.15

// Passes on every level the ring asks for, also beyond 0 and 10: centrald
// decides what it accepts.
FanColumnForm {
    signal levelChanged(int level)

    selection.onLevelChanged: levelChanged(level)
}
