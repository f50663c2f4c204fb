// The outer display's video playlists and their settings, the video files on
// a USB stick, the video language and the cabin's display kind.
#pragma once

#include <QStringList>

#include "abstracteventhandler.h"

class VideoMenuEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE_RW(bool, playOnStart, setPlayOnStart, playOnStartChanged)
    CABIN_VALUE_RW(bool, playOnEnd, setPlayOnEnd, playOnEndChanged)
    CABIN_VALUE_RW(uint, picSecondsStart, setPicSecondsStart, picSecondsStartChanged)
    CABIN_VALUE_RW(uint, picSecondsEnd, setPicSecondsEnd, picSecondsEndChanged)
    CABIN_VALUE(QStringList, playlistStart, playlistStartChanged)
    CABIN_VALUE(QStringList, playlistEnd, playlistEndChanged)
    CABIN_VALUE(QStringList, usbFileList, usbFileListChanged)
    CABIN_VALUE_RW(uint, videoLang, setVideoLang, videoLangChanged)
    CABIN_VALUE(uint, available, availableChanged)
    Q_PROPERTY(uint DISPLAY_NONE MEMBER DISPLAY_NONE CONSTANT)
    Q_PROPERTY(uint DISPLAY_NOVIDEO MEMBER DISPLAY_NOVIDEO CONSTANT)
    Q_PROPERTY(uint DISPLAY_VIDEO MEMBER DISPLAY_VIDEO CONSTANT)
    Q_PROPERTY(uint DISPLAY_STELO MEMBER DISPLAY_STELO CONSTANT)
    Q_PROPERTY(uint DISPLAY_T73 MEMBER DISPLAY_T73 CONSTANT)
    Q_PROPERTY(uint DISPLAY_P58 MEMBER DISPLAY_P58 CONSTANT)

public:
    static VideoMenuEventHandler &instance();
    VideoMenuEventHandler();

    void refresh(uint32_t stateval_id) override;

    // Playlist edits: centrald changes the list and reports it. Every one
    // takes the file name, whatever its parameter is called.
    Q_INVOKABLE void playlistStartMoveDown(const QString &filename);
    Q_INVOKABLE void playlistStartMoveUp(const QString &position);
    Q_INVOKABLE void playlistEndMoveDown(const QString &position);
    Q_INVOKABLE void playlistEndMoveUp(const QString &position);
    Q_INVOKABLE void playlistStartAdd(const QString &filename);
    Q_INVOKABLE void playlistEndAdd(const QString &filename);
    Q_INVOKABLE void playlistStartDelete(const QString &filename);
    Q_INVOKABLE void playlistEndDelete(const QString &filename);

private:
    const uint DISPLAY_NONE = 0;
    const uint DISPLAY_NOVIDEO = 1;
    const uint DISPLAY_VIDEO = 2;
    const uint DISPLAY_STELO = 3;
    const uint DISPLAY_T73 = 4;
    const uint DISPLAY_P58 = 5;
};
