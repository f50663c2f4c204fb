// Execution of the one-byte commands that centrald sends.
#pragma once

#include <cstdint>

enum AudioCommand : uint8_t {
    AUDIO_CMD_PLAY = 1,
    AUDIO_CMD_NEXT = 3,
    AUDIO_CMD_EXIT = 14,
};

// Every command byte, received or injected by the main loop, ends up here.
void audio_dispatch_command(uint8_t code);
