// PulseAudio output: the threaded main loop, the context and the chosen sink.
#pragma once

#include <cstdint>

// Connects to the server (the system socket when usable, else the default
// one) and waits until the context is ready; the sink whose name contains
// output_name is chosen in the background with its first "analog-output"
// port (a sink without ports by its name alone). 0 on failure (logged).
int pulse_open(const char *output_name);
// Whether the sink of the server's list is the output: the first of its
// ports whose name holds "analog-output" (*port its index) when the sink's
// name holds fragment, or a sink without ports named so (*port -1). Every
// port passed over is logged.
int sink_choose(const char *sink_name, const char *const *ports, uint32_t port_count, const char *fragment,
                int *port);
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
