import QtQuick 2.15

// A tube chosen here is written; centrald then reports its firmware list.
T73LEDFirmwareCheckForm {
    id: page

    function shownTube() {
        return daliHandler.daliFwChannel - 1;
    }

    tubeCombo.currentIndex: shownTube()
    tubeCombo.onActivated: {
        daliHandler.daliFwChannel = index + 1;
        tubeCombo.currentIndex = Qt.binding(shownTube);
    }
}
