// What the two ends of the playback thread's command channel share, and the
// thread's own pieces.
#pragma once

#include <gst/gst.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "gstplay.h"

enum GstplayCommand : uint8_t {
    GSTPLAY_CMD_PLAY_FILE = 1,
    GSTPLAY_CMD_PLAY_BLUETOOTH = 2,
    GSTPLAY_CMD_PLAY_STREAM = 3,
    GSTPLAY_CMD_PAUSE = 4,
    GSTPLAY_CMD_STOP = 5,
    GSTPLAY_CMD_FADESTOP = 6,
    GSTPLAY_CMD_EQUALIZER = 7,
    GSTPLAY_CMD_VOLUME = 8,
};

// Payload text fields, NUL-padded to their full size.
constexpr size_t GSTPLAY_PATH_FIELD = 4096;
constexpr size_t GSTPLAY_SOURCE_FIELD = 80;
constexpr size_t GSTPLAY_URI_FIELD = 1024;

// The end notification travels as these 8 bytes.
static_assert(sizeof(uint64_t) >= sizeof(GstplayEndNotify), "end notification fits its field");

// Linear stream volume, written by the main thread, read by the playback thread.
extern std::atomic<float> gstplay_stored_volume;

// The thread's entry; arg is the thread's end of the socket pair.
void *gstplay_thread_main(void *arg);

enum PipelineKind { PIPELINE_NONE = 0, PIPELINE_FILE = 1, PIPELINE_BLUETOOTH = 2, PIPELINE_STREAM = 3 };

// Pipeline operations of the playback thread (gstplay_pipeline.cpp).
void pipeline_play(PipelineKind kind, const char *target, GstplayEndNotify notify);
void pipeline_pause(void);
void pipeline_stop(void);
void pipeline_fadestop(void);
void pipeline_apply_equalizer(void);
void pipeline_apply_volume(void);

// Bus messages of the current pipeline (gstplay_bus.cpp).
gboolean gstplay_bus_handler(GstBus *bus, GstMessage *message, gpointer data);
// What the bus handler needs of the pipeline module.
PipelineKind pipeline_kind(void);
GstElement *pipeline_current(void);
bool pipeline_live(void);
// Stops the pipeline, then calls and clears a held end notification.
void pipeline_end_of_stream(void);
