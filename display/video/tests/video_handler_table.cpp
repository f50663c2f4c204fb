// The video menu and video playlist handlers against their tables and writes.
#include "handlertabletest.h"
#include "videomenueventhandler.h"
#include "videoplaylisteventhandler.h"

CABIN_HANDLER_TABLE_TEST({
    handlerCase<VideoMenuEventHandler>({
        {"h.playOnStart = true", IPC_CMD_SET_BOOL, SV_VIDEO_PLAY_ON_START, "1", ORIGIN_USER,
         "Failed to set play video on start setting"},
        {"h.playOnEnd = false", IPC_CMD_SET_BOOL, SV_VIDEO_PLAY_ON_END, "0", ORIGIN_USER,
         "Failed to set play video on end setting"},
        {"h.picSecondsStart = 10", IPC_CMD_SET_INT, SV_VIDEO_PIC_SECONDS_START, "10", ORIGIN_USER,
         "Failed to set start picture delay"},
        {"h.picSecondsEnd = 4000000000", IPC_CMD_SET_INT, SV_VIDEO_PIC_SECONDS_END, "4000000000", ORIGIN_USER,
         "Failed to set end picture delay"},
        {"h.videoLang = 1", IPC_CMD_SET_INT, SV_VIDEO_LANGUAGE, "1", ORIGIN_USER, "Failed to set video language"},
        {"h.playlistStartMoveDown('clip a.mp4')", IPC_CMD_SET_STRING, SV_VIDEO_PLAYLIST_START_MOVE_DOWN,
         "clip a.mp4", ORIGIN_USER, "Failed to move file down in start playlist"},
        {"h.playlistStartMoveUp('clip.mp4')", IPC_CMD_SET_STRING, SV_VIDEO_PLAYLIST_START_MOVE_UP, "clip.mp4",
         ORIGIN_USER, "Failed to move file up in start playlist"},
        {"h.playlistEndMoveDown('clip.mp4')", IPC_CMD_SET_STRING, SV_VIDEO_PLAYLIST_END_MOVE_DOWN, "clip.mp4",
         ORIGIN_USER, "Failed to move file down in end playlist"},
        {"h.playlistEndMoveUp('clip.mp4')", IPC_CMD_SET_STRING, SV_VIDEO_PLAYLIST_END_MOVE_UP, "clip.mp4",
         ORIGIN_USER, "Failed to move file up in end playlist"},
        {"h.playlistStartAdd('poster.png')", IPC_CMD_SET_STRING, SV_VIDEO_PLAYLIST_START_ADD, "poster.png",
         ORIGIN_USER, "Failed to add file to start playlist"},
        {"h.playlistEndAdd('poster.png')", IPC_CMD_SET_STRING, SV_VIDEO_PLAYLIST_END_ADD, "poster.png", ORIGIN_USER,
         "Failed to add file to end"},
        {"h.playlistStartDelete('clip.mp4')", IPC_CMD_SET_STRING, SV_VIDEO_PLAYLIST_START_DELETE, "clip.mp4",
         ORIGIN_USER, "Failed to delete file from start playlist"},
        {"h.playlistEndDelete('clip.mp4')", IPC_CMD_SET_STRING, SV_VIDEO_PLAYLIST_END_DELETE, "clip.mp4",
         ORIGIN_USER, "Failed to delete file from end playlist"},
    }),
    handlerCase<VideoPlaylistEventHandler>({
        {"h.videoPlaying = true", IPC_CMD_SET_BOOL, SV_VIDEO_PLAYING, "1", ORIGIN_USER,
         "Failed to set video playing state"},
    }),
})
