// The video menu and video playlist handlers against their reads and writes.
#include "handlertabletest.h"
#include "videomenueventhandler.h"
#include "videoplaylisteventhandler.h"

// Two handler cases, each with a list of reads and then a list of writes. A read row gives the
// value id in braces, the message expected when that read fails, and the signal it should raise. A
// write row gives an expression run on the handler as h, then the command, id, text, origin and
// failure message it should produce. Values go out as text: booleans as "1" or "0", and 4000000000
// for the end delay, which is beyond a signed 32-bit int, under the integer command. File names
// pass through unchanged, blanks included, as in 'clip a.mp4'.
CABIN_HANDLER_TABLE_TEST({
    handlerCase<VideoMenuEventHandler>(
        {
            // An empty list (length 0, as in the stand-in) is signalled on
            // every read, a list with names only when it changed.
            {{232}, "Failed to get start playlist string buffer", {"playlistStartChanged"}},
            {{233}, "Failed to get end playlist string buffer", {"playlistEndChanged"}},
            {{228}, "Failed to get play video on start setting", {"playOnStartChanged"}},
            {{229}, "Failed to get play video on end setting", {"playOnEndChanged"}},
            {{230}, "Failed to get start picture delay", {"picSecondsStartChanged"}},
            {{231}, "Failed to get end picture delay", {"picSecondsEndChanged"}},
            {{227}, "Failed to get video language", {"videoLangChanged"}},
            {{312}, "Failed to get video available", {"availableChanged"}},
            {{236}, "Failed to get usb device file list buffer", {"usbFileListChanged"}},
        },
        {
            {"h.playOnStart = true", IPC_CMD_SET_BOOL, 228, "1", ORIGIN_USER,
             "Failed to set play video on start setting"},
            {"h.playOnEnd = false", IPC_CMD_SET_BOOL, 229, "0", ORIGIN_USER,
             "Failed to set play video on end setting"},
            {"h.picSecondsStart = 10", IPC_CMD_SET_INT, 230, "10", ORIGIN_USER,
             "Failed to set start picture delay"},
            {"h.picSecondsEnd = 4000000000", IPC_CMD_SET_INT, 231, "4000000000", ORIGIN_USER,
             "Failed to set end picture delay"},
            {"h.videoLang = 1", IPC_CMD_SET_INT, 227, "1", ORIGIN_USER, "Failed to set video language"},
            {"h.playlistStartMoveDown('clip a.mp4')", IPC_CMD_SET_STRING, 245,
             "clip a.mp4", ORIGIN_USER, "Failed to move file down in start playlist"},
            {"h.playlistStartMoveUp('clip.mp4')", IPC_CMD_SET_STRING, 244, "clip.mp4",
             ORIGIN_USER, "Failed to move file up in start playlist"},
            {"h.playlistEndMoveDown('clip.mp4')", IPC_CMD_SET_STRING, 247, "clip.mp4",
             ORIGIN_USER, "Failed to move file down in end playlist"},
            {"h.playlistEndMoveUp('clip.mp4')", IPC_CMD_SET_STRING, 246, "clip.mp4",
             ORIGIN_USER, "Failed to move file up in end playlist"},
            {"h.playlistStartAdd('poster.png')", IPC_CMD_SET_STRING, 240, "poster.png",
             ORIGIN_USER, "Failed to add file to start playlist"},
            {"h.playlistEndAdd('poster.png')", IPC_CMD_SET_STRING, 241, "poster.png", ORIGIN_USER,
             "Failed to add file to end"},
            {"h.playlistStartDelete('clip.mp4')", IPC_CMD_SET_STRING, 242, "clip.mp4",
             ORIGIN_USER, "Failed to delete file from start playlist"},
            {"h.playlistEndDelete('clip.mp4')", IPC_CMD_SET_STRING, 243, "clip.mp4",
             ORIGIN_USER, "Failed to delete file from end playlist"},
        }),
    handlerCase<VideoPlaylistEventHandler>(
        {
            {{248}, "Failed to get user state", {"inactiveChanged"}},
            {{250}, "Failed to get video playing", {"videoPlayingChanged"}},
            {{234}, "Failed to get video path prefix", {"pathPrefixChanged"}},
            {{235}, "Failed to get static video path prefix", {"staticPathPrefixChanged"}},
        },
        {
            {"h.videoPlaying = true", IPC_CMD_SET_BOOL, 250, "1", ORIGIN_USER,
             "Failed to set video playing state"},
        }),
})
