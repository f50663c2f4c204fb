import QtQuick 2.15

// Every row action asks centrald to change its list; the rows follow the
// lists it announces.
AudioPlaylistForm {
    music.onDeleteRequested: audioHandler.playlistMusicDelete(filename)
    music.onUpRequested: audioHandler.playlistMusicMoveUp(filename)
    music.onDownRequested: audioHandler.playlistMusicMoveDown(filename)
    relax.onDeleteRequested: audioHandler.playlistRelaxDelete(filename)
    relax.onUpRequested: audioHandler.playlistRelaxMoveUp(filename)
    relax.onDownRequested: audioHandler.playlistRelaxMoveDown(filename)

    usbRows.onStartRequested: audioHandler.playlistMusicAdd(filename)
    usbRows.onEndRequested: audioHandler.playlistRelaxAdd(filename)
}
