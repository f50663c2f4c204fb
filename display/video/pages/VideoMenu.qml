import QtQuick 2.15

// Every change asks centrald; the page follows what it reports. The picture
// times have no bound of their own but do not step below 0.
VideoMenuForm {
    playOnStartSwitch.onClicked: videoMenuHandler.playOnStart = !videoMenuHandler.playOnStart
    playOnEndSwitch.onClicked: videoMenuHandler.playOnEnd = !videoMenuHandler.playOnEnd

    picSecondsStartRow.onMinusClicked: {
        if (videoMenuHandler.picSecondsStart > 0)
            videoMenuHandler.picSecondsStart = videoMenuHandler.picSecondsStart - 1;
    }
    picSecondsStartRow.onPlusClicked: videoMenuHandler.picSecondsStart = videoMenuHandler.picSecondsStart + 1
    picSecondsEndRow.onMinusClicked: {
        if (videoMenuHandler.picSecondsEnd > 0)
            videoMenuHandler.picSecondsEnd = videoMenuHandler.picSecondsEnd - 1;
    }
    picSecondsEndRow.onPlusClicked: videoMenuHandler.picSecondsEnd = videoMenuHandler.picSecondsEnd + 1

    playlistStart.onDeleteRequested: videoMenuHandler.playlistStartDelete(filename)
    playlistStart.onUpRequested: videoMenuHandler.playlistStartMoveUp(filename)
    playlistStart.onDownRequested: videoMenuHandler.playlistStartMoveDown(filename)
    playlistEnd.onDeleteRequested: videoMenuHandler.playlistEndDelete(filename)
    playlistEnd.onUpRequested: videoMenuHandler.playlistEndMoveUp(filename)
    playlistEnd.onDownRequested: videoMenuHandler.playlistEndMoveDown(filename)

    usbRows.onStartRequested: videoMenuHandler.playlistStartAdd(filename)
    usbRows.onEndRequested: videoMenuHandler.playlistEndAdd(filename)
}
