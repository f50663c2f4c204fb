// The audio source bit mask of SV_AUDIO_SOURCE and the studio modes of
// SV_BCD_PULSE_SELECT, as the display writes them.
#pragma once

#include <cstdint>

enum AudioSource : uint32_t {
    SOURCE_STUDIO = 1,     // studio line-in, or web radio in studio mode 2
    SOURCE_MP3 = 2,        // music files of the music or relax list
    SOURCE_BLUETOOTH = 4,
    SOURCE_MUSIC = 16,     // which list SOURCE_MP3 plays
    SOURCE_RELAX = 32,
};

enum StudioMode : uint32_t {
    STUDIOMODE_PULSE = 0,     // channel and volume stepped by output pulses
    STUDIOMODE_BCD = 1,       // channel given as a binary number on the outputs
    STUDIOMODE_WEBRADIO = 2,  // the studio channel picks a web-radio station
};
