// PulseAudio output: the threaded main loop, the context and the chosen sink.
#pragma once

// Connects to the server (the system socket when usable, else the default
// one) and waits until the context is ready; the sink whose name contains
// output_name is chosen in the background with its first "analog-output"
// port (a sink without ports by its name alone). 0 on failure (logged).
int pulse_open(const char *output_name);
// Mutes or unmutes the chosen sink and waits; nothing without one.
void sink_set_mute(int on);
// 1 when the server is ready and a sink is chosen; otherwise 0, logged as a
// refused volume request.
int output_ready(void);
// Sets every channel of the chosen sink to db and waits.
void sink_set_volume_db(double db);
// Sends every PulseAudio source on the Bluetooth bus to the playback thread.
void bluetooth_play_source(void);
// Disconnects the context and stops and frees the loop.
void pulse_release(void);
