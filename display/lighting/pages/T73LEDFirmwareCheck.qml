import QtQuick 2.15

// A tube chosen here is written; centrald then reports its firmware list.
T73LEDFirmwareCheckForm {
    tubeCombo.shownIndex: daliHandler.daliFwChannel - 1
    tubeCombo.onActivated: daliHandler.daliFwChannel = index + 1
}
