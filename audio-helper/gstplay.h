// The playback thread: every GStreamer pipeline runs on it, fed one command
// at a time over a socket pair by the main thread.
#pragma once

#include <cstdint>

// Called on the playback thread when a pipeline reaches the end of its stream.
typedef void (*GstplayEndNotify)(void);

// Writes 1 to the main loop's next-track descriptor; defined by the program.
void track_end_notify(void);

// Initialises GStreamer (first call of the process) and starts the thread.
void gstplay_init(void);
// Ends the thread; a later gstplay_init starts a new one.
void gstplay_close(void);
// Deinitialises GStreamer at the end of the process, after gstplay_close.
void gstplay_release(void);
void gstplay_play_file(const char *path, GstplayEndNotify notify);
void gstplay_play_bluetooth(const char *source, GstplayEndNotify notify);
void gstplay_play_stream(const char *uri, GstplayEndNotify notify);
void gstplay_pause(void);
void gstplay_stop(void);
void gstplay_fadestop(void);
void gstplay_update_equalizer(void);
// Stores the linear stream volume, then asks the thread to apply it.
void gstplay_set_volume(float volume);
