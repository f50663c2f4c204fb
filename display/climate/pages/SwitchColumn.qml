import QtQuick 2.15

// The switch reports a tap on either half, also on the half already shown;
// only a change of the shown value is passed on, so a second "on" does not
// send the level again.
SwitchColumnForm {
    id: column

    signal flipped(bool state)

    selection.onOnOffValueChanged: {
        if (state !== column.value)
            column.flipped(state);
    }
}
