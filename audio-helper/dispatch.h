// Execution of the one-byte commands that centrald sends.
#pragma once

#include <cstdint>

enum AudioCommand : uint8_t {
    AUDIO_CMD_PLAY = 1,
    AUDIO_CMD_PAUSE = 2,
    AUDIO_CMD_NEXT = 3,
    AUDIO_CMD_PREV = 4,
    AUDIO_CMD_STOP = 5,
    AUDIO_CMD_VOLUME = 8,
    AUDIO_CMD_TITLE = 9,
    AUDIO_CMD_RESTART = 10,
    AUDIO_CMD_RESHUFFLE = 11,
    AUDIO_CMD_VIDEO_STANDBY = 13,
    AUDIO_CMD_EXIT = 14,
    AUDIO_CMD_VOICE_ON = 15,
    AUDIO_CMD_VOICE_OFF = 16,
    AUDIO_CMD_STUDIO_TEST = 17,
    AUDIO_CMD_EQUALIZER = 18,
    AUDIO_CMD_RELOAD_PLAYLISTS = 19,
};

// Every command byte, received or injected by the main loop, ends up here.
void audio_dispatch_command(uint8_t code);
