import QtQuick 2.15

// Asks for the shown value one down or up; the minus stops at 0 so that no
// value below it is asked for. The shown value follows centrald's answer.
ServiceStepperRowForm {
    signal stepped(int value)

    minusArea.onClicked: {
        if (count > 0)
            stepped(count - 1);
    }
    plusArea.onClicked: stepped(count + 1)
}
