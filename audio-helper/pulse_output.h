// PulseAudio output: the threaded main loop, the context and the chosen sink.
#pragma once

#include <cstdint>

// Connects to the server (the system socket when usable, else the default
// one) and waits until the context is ready; the sink whose name contains
// output_name is chosen in the background. 0 on failure (logged).
int pulse_open(const char *output_name);
// Mutes or unmutes the chosen sink and waits; nothing without one.
void sink_set_mute(int on);
// Sets the chosen sink to db plus the source's gain, or mutes it and the
// studio bypass for db <= -120; the studio line-in in pulse or BCD mode is
// set on the codec path and the sink is muted.
void output_set_volume_level(uint32_t source, uint32_t mode, double db);
// Sends every PulseAudio source on the Bluetooth bus to the playback thread.
void bluetooth_play_source(void);
// Disconnects the context and stops and frees the loop.
void pulse_release(void);
