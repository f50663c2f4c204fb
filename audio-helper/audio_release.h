// Releases the audio machinery on both ways out of the audio helper.
#pragma once

// Studio paths off, PulseAudio context and loop released, mixer closed,
// music-file pattern and playlists freed.
void audio_release(void);
