import QtQuick 2.15

// Drawn only: the wheel's one touch area selects by angle.
RedWheelSegmentForm {
}
