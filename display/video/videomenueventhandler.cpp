/*
 * Binds the video menu's cabin state to Qt properties and sends its edits back. The constructor
 * gives setTable one row per state id, tying the id to a member, its change signal and a
 * read-failure message, and then refreshes once. Each later refresh passes its state id to
 * refreshTable. The setters and playlist edits here only call write with a failure message and
 * never assign the members themselves.
 */
#include "videomenueventhandler.h"

#include "namelistrow.h"

VideoMenuEventHandler &VideoMenuEventHandler::instance()
{
    // A function-local static is built on the first call, with initialisation the language makes
    // thread-safe. It is never deleted, so the reference stays valid during program exit.
    static auto *handler = new VideoMenuEventHandler;
    return *handler;
}

VideoMenuEventHandler::VideoMenuEventHandler() : AbstractEventHandler(QStringLiteral("videoMenuHandler"))
{
    using H = VideoMenuEventHandler;
    // Lists use nameListRow and single values use value. The USB file list alone is given
    // Emit::Always, the two playlists Emit::OnChange. SV_PILL_OUTDISPLAY_TYPE fills m_available,
    // the display kind that is compared with the DISPLAY_* constants, so a reported 2 equals
    // DISPLAY_VIDEO.
    setTable({
        nameListRow(SV_VIDEO_PLAYLIST_START, &H::m_playlistStart, &H::playlistStartChanged, Emit::OnChange,
                    "Failed to get start playlist string buffer", nullptr, "detected start playlist change"),
        nameListRow(SV_VIDEO_PLAYLIST_END, &H::m_playlistEnd, &H::playlistEndChanged, Emit::OnChange,
                    "Failed to get end playlist string buffer"),
        value(SV_VIDEO_PLAY_ON_START, &H::m_playOnStart, &H::playOnStartChanged,
              "Failed to get play video on start setting"),
        value(SV_VIDEO_PLAY_ON_END, &H::m_playOnEnd, &H::playOnEndChanged, "Failed to get play video on end setting"),
        value(SV_VIDEO_PIC_SECONDS_START, &H::m_picSecondsStart, &H::picSecondsStartChanged,
              "Failed to get start picture delay"),
        value(SV_VIDEO_PIC_SECONDS_END, &H::m_picSecondsEnd, &H::picSecondsEndChanged,
              "Failed to get end picture delay"),
        value(SV_VIDEO_LANGUAGE, &H::m_videoLang, &H::videoLangChanged, "Failed to get video language"),
        value(SV_PILL_OUTDISPLAY_TYPE, &H::m_available, &H::availableChanged, "Failed to get video available"),
        nameListRow(SV_VIDEO_USB_FILE_LIST, &H::m_usbFileList, &H::usbFileListChanged, Emit::Always,
                    "Failed to get usb device file list buffer"),
    });
    // Runs the same refresh path that later state changes use, once, with id 0, before instance()
    // hands the object out.
    refresh(0);
}

void VideoMenuEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

void VideoMenuEventHandler::setPlayOnStart(bool value)
{
    // QT_TRANSLATE_NOOP only marks the text for translation in the VideoMenuEventHandler context
    // and yields it unchanged, so write receives the source text. Every setter and edit below
    // follows this pattern.
    write(SV_VIDEO_PLAY_ON_START, value,
          QT_TRANSLATE_NOOP("VideoMenuEventHandler", "Failed to set play video on start setting"));
}

void VideoMenuEventHandler::setPlayOnEnd(bool value)
{
    write(SV_VIDEO_PLAY_ON_END, value, QT_TRANSLATE_NOOP("VideoMenuEventHandler", "Failed to set play video on end setting"));
}

void VideoMenuEventHandler::setPicSecondsStart(uint value)
{
    write(SV_VIDEO_PIC_SECONDS_START, value, QT_TRANSLATE_NOOP("VideoMenuEventHandler", "Failed to set start picture delay"));
}

void VideoMenuEventHandler::setPicSecondsEnd(uint value)
{
    write(SV_VIDEO_PIC_SECONDS_END, value, QT_TRANSLATE_NOOP("VideoMenuEventHandler", "Failed to set end picture delay"));
}

void VideoMenuEventHandler::setVideoLang(uint value)
{
    write(SV_VIDEO_LANGUAGE, value, QT_TRANSLATE_NOOP("VideoMenuEventHandler", "Failed to set video language"));
}

void VideoMenuEventHandler::playlistStartMoveDown(const QString &filename)
{
    // The string goes out as given, and an empty or unlisted name is not checked here. Nothing in
    // these edits touches m_playlistStart or m_playlistEnd; the lists follow only through their
    // table rows.
    write(SV_VIDEO_PLAYLIST_START_MOVE_DOWN, filename,
          QT_TRANSLATE_NOOP("VideoMenuEventHandler", "Failed to move file down in start playlist"));
}

void VideoMenuEventHandler::playlistStartMoveUp(const QString &position)
{
    write(SV_VIDEO_PLAYLIST_START_MOVE_UP, position,
          QT_TRANSLATE_NOOP("VideoMenuEventHandler", "Failed to move file up in start playlist"));
}

void VideoMenuEventHandler::playlistEndMoveDown(const QString &position)
{
    write(SV_VIDEO_PLAYLIST_END_MOVE_DOWN, position,
          QT_TRANSLATE_NOOP("VideoMenuEventHandler", "Failed to move file down in end playlist"));
}

void VideoMenuEventHandler::playlistEndMoveUp(const QString &position)
{
    write(SV_VIDEO_PLAYLIST_END_MOVE_UP, position,
          QT_TRANSLATE_NOOP("VideoMenuEventHandler", "Failed to move file up in end playlist"));
}

void VideoMenuEventHandler::playlistStartAdd(const QString &filename)
{
    write(SV_VIDEO_PLAYLIST_START_ADD, filename,
          QT_TRANSLATE_NOOP("VideoMenuEventHandler", "Failed to add file to start playlist"));
}

void VideoMenuEventHandler::playlistEndAdd(const QString &filename)
{
    write(SV_VIDEO_PLAYLIST_END_ADD, filename, QT_TRANSLATE_NOOP("VideoMenuEventHandler", "Failed to add file to end"));
}

void VideoMenuEventHandler::playlistStartDelete(const QString &filename)
{
    write(SV_VIDEO_PLAYLIST_START_DELETE, filename,
          QT_TRANSLATE_NOOP("VideoMenuEventHandler", "Failed to delete file from start playlist"));
}

void VideoMenuEventHandler::playlistEndDelete(const QString &filename)
{
    write(SV_VIDEO_PLAYLIST_END_DELETE, filename,
          QT_TRANSLATE_NOOP("VideoMenuEventHandler", "Failed to delete file from end playlist"));
}
