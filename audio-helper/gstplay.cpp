// Main-thread end of the playback thread's command channel.
#include <gst/gst.h>
#include <pthread.h>
#include <sys/socket.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "gstplay_private.h"

// Written by the main thread in gstplay_set_volume and read on the playback thread when a pipeline
// is built or its volume is applied, hence atomic; starts at full volume.
std::atomic<float> gstplay_stored_volume{1.0f};

namespace {

int main_end = -1;  // -1 while the thread is not running
// Valid only while main_end is 0 or more; gstplay_close joins it.
pthread_t thread;

int send_part(const void *data, size_t length)
{
    // MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE; a short send counts as a
    // failure.
    return send(main_end, data, length, MSG_NOSIGNAL) == static_cast<ssize_t>(length);
}

// A command without payload; failures are logged.
void send_code(GstplayCommand code, const char *function, const char *name)
{
    if (main_end < 0) {
        syslog(LOG_ERR, "gstplay_%s failed. Thread not running", function);
        return;
    }
    if (!send_part(&code, 1))
        syslog(LOG_ERR, "sending gstreamer %s command failed: %s", name, strerror(errno));
}

// A play command: code, the text NUL-padded to field bytes (cut to
// field - 1), the end notification. Stops at the first failed part.
void send_play(GstplayCommand code, const char *name, const char *text, size_t field, GstplayEndNotify notify)
{
    if (text == nullptr || main_end < 0) {
        syslog(LOG_ERR, "gstplay_%s failed", name);
        return;
    }
    char padded[GSTPLAY_PATH_FIELD] = {};
    strncpy(padded, text, field - 1);
    // The callback's address travels as a fixed 64-bit value; it is called later on the playback
    // thread.
    uint64_t reference = reinterpret_cast<uintptr_t>(notify);
    // Parts go in the order code, text, reference; a failed part skips the ones after it.
    if (!send_part(&code, 1))
        syslog(LOG_ERR, "sending gstreamer play command failed: %s", strerror(errno));
    else if (!send_part(padded, field))
        syslog(LOG_ERR, "sending gstreamer filename string failed: %s", strerror(errno));
    else if (!send_part(&reference, sizeof(reference)))
        syslog(LOG_ERR, "sending gstreamer end callback failed: %s", strerror(errno));
}

}  // namespace

void gstplay_init(void)
{
    if (main_end >= 0) {
        syslog(LOG_WARNING, "gstreamer audio thread already initialized");
        return;
    }
    // Once per process: GStreamer cannot be used again after its deinit.
    gst_init(nullptr, nullptr);
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        syslog(LOG_ERR, "Failed to create gstream audio thread ipc socket: %s", strerror(errno));
        return;
    }
    // The thread gets the other end of the pair as its argument. main_end is set only after the
    // thread has started, so after a failed start every send reports that the thread is not
    // running.
    int error = pthread_create(&thread, nullptr, gstplay_thread_main, reinterpret_cast<void *>(intptr_t{ends[1]}));
    if (error != 0) {
        syslog(LOG_ERR, "Failed to create gstreamer audio thread: %s", strerror(error));
        close(ends[0]);
        close(ends[1]);
        return;
    }
    main_end = ends[0];
}

void gstplay_close(void)
{
    syslog(LOG_INFO, "gstreamer audio thread close request");
    if (main_end >= 0) {
        // main_end is reset before the join, and the join waits until the thread has finished.
        close(main_end);
        main_end = -1;
        pthread_join(thread, nullptr);
    }
    syslog(LOG_INFO, "gstreamer audio thread ended");
}

void gstplay_release(void)
{
    // Called only at the end of the process, after gstplay_close.
    gst_deinit();
}

void gstplay_play_file(const char *path, GstplayEndNotify notify)
{
    send_play(GSTPLAY_CMD_PLAY_FILE, "play_file", path, GSTPLAY_PATH_FIELD, notify);
}

void gstplay_play_bluetooth(const char *source, GstplayEndNotify notify)
{
    send_play(GSTPLAY_CMD_PLAY_BLUETOOTH, "play_bluetooth", source, GSTPLAY_SOURCE_FIELD, notify);
}

void gstplay_play_stream(const char *uri, GstplayEndNotify notify)
{
    send_play(GSTPLAY_CMD_PLAY_STREAM, "play_stream", uri, GSTPLAY_URI_FIELD, notify);
}

void gstplay_pause(void)
{
    send_code(GSTPLAY_CMD_PAUSE, "pause", "pause");
}

void gstplay_stop(void)
{
    send_code(GSTPLAY_CMD_STOP, "stop", "stop");
}

void gstplay_fadestop(void)
{
    send_code(GSTPLAY_CMD_FADESTOP, "fadestop", "fadestop");
}

void gstplay_update_equalizer(void)
{
    send_code(GSTPLAY_CMD_EQUALIZER, "update_equalizer", "update_equalizer");
}

void gstplay_set_volume(float volume)
{
    // Stored before the command is sent, so the thread reads the new value when it handles it. The
    // value is kept even when no thread runs, and a pipeline built later starts at it.
    gstplay_stored_volume = volume;
    send_code(GSTPLAY_CMD_VOLUME, "set_volume", "set volume");
}
