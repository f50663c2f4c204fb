/*
 * Turns the studio outputs off first, then releases PulseAudio, the mixer, the music-file pattern
 * and the playlists.
 */
#include "audio_release.h"

#include "mixer.h"
#include "music_pattern.h"
#include "playlist.h"
#include "pulse_output.h"

void audio_release(void)
{
    studio_disable();
    pulse_release();
    mixer_close();
    music_pattern_free();
    playlists_free();
}
