// The playback thread: its GLib main loop and the command handler that
// reads the channel one command at a time.
#include <syslog.h>
#include <unistd.h>

#include <cstring>

#include "gstplay_private.h"

namespace {

// Set only while gstplay_thread_main runs its loop; channel_closed quits this loop from inside a
// dispatch, and that makes g_main_loop_run return so teardown can start.
GMainLoop *loop = nullptr;

// Reads exactly length bytes; 0 with *error set (or null) otherwise.
int read_exact(GIOChannel *channel, void *data, size_t length, GError **error)
{
    // A read may return fewer bytes than asked for, so the loop moves the write position forward
    // and asks for the rest; a field split across several socket reads still arrives whole.
    char *bytes = static_cast<char *>(data);
    while (length > 0) {
        gsize got = 0;
        GIOStatus status = g_io_channel_read_chars(channel, bytes, length, &got, error);
        if (status == G_IO_STATUS_ERROR || status == G_IO_STATUS_EOF)
            return 0;
        bytes += got;
        length -= got;
    }
    return 1;
}

// GLib leaves the error unset when it reports EOF, so messages for that case use the placeholder
// text instead of dereferencing null.
const char *error_text(const GError *error)
{
    return error != nullptr ? error->message : "<no err msg>";
}

// The payload of a play command; 0 when it could not be read (logged).
int read_play_payload(GIOChannel *channel, char *text, size_t field, const char *field_message,
                      GstplayEndNotify *notify)
{
    GError *error = nullptr;
    // The field is read at its full padded size even when the text is shorter, so the next read
    // starts exactly at the 8-byte reference; for example, a Bluetooth source is 80 bytes and then
    // 8.
    if (!read_exact(channel, text, field, &error)) {
        syslog(LOG_ERR, field_message, error_text(error));
        g_clear_error(&error);
        return 0;
    }
    // This terminates the text even if the sender filled every byte, so pipeline_play never reads
    // past the field.
    text[field - 1] = '\0';
    // The end callback crosses the channel as a raw function address widened to 64 bits; it can be
    // called only because both ends are threads of one process sharing an address space.
    uint64_t reference = 0;
    if (!read_exact(channel, &reference, sizeof(reference), &error)) {
        syslog(LOG_ERR, "Failed to receive gstreamer audio thread track end callback: %s", error_text(error));
        g_clear_error(&error);
        return 0;
    }
    *notify = reinterpret_cast<GstplayEndNotify>(static_cast<uintptr_t>(reference));
    return 1;
}

void play(GIOChannel *channel, PipelineKind kind, size_t field, const char *field_message)
{
    // Sized for the largest field (4096-byte paths), so the 80-byte Bluetooth field and the
    // 1024-byte URI field fit too.
    char text[GSTPLAY_PATH_FIELD];
    GstplayEndNotify notify = nullptr;
    if (read_play_payload(channel, text, field, field_message, &notify))
        pipeline_play(kind, text, notify);
}

// The file and stream commands share this message.
const char FILENAME_FAILED[] = "Failed to receive gstreamer audio thread filename: %s";

// Only the three play commands carry a payload. The other commands are the code byte alone, so
// after an unknown code the bytes that follow are read as new codes.
void execute(GIOChannel *channel, uint8_t code)
{
    switch (code) {
    case GSTPLAY_CMD_PLAY_FILE:
        play(channel, PIPELINE_FILE, GSTPLAY_PATH_FIELD, FILENAME_FAILED);
        break;
    case GSTPLAY_CMD_PLAY_BLUETOOTH:
        play(channel, PIPELINE_BLUETOOTH, GSTPLAY_SOURCE_FIELD,
             "Failed to receive gstreamer audio thread bluetooth device: %s");
        break;
    case GSTPLAY_CMD_PLAY_STREAM:
        play(channel, PIPELINE_STREAM, GSTPLAY_URI_FIELD, FILENAME_FAILED);
        break;
    case GSTPLAY_CMD_PAUSE:
        pipeline_pause();
        break;
    case GSTPLAY_CMD_STOP:
        pipeline_stop();
        break;
    case GSTPLAY_CMD_FADESTOP:
        pipeline_fadestop();
        break;
    case GSTPLAY_CMD_EQUALIZER:
        pipeline_apply_equalizer();
        break;
    case GSTPLAY_CMD_VOLUME:
        pipeline_apply_volume();
        break;
    default:
        syslog(LOG_ERR, "Unknown gstreamer audio thread cmd %02x", code);
        break;
    }
}

// The main end closed: no pipeline outlives the thread.
gboolean channel_closed(void)
{
    // Stopping before quitting leaves the loop with no pipeline playing. Returning FALSE removes
    // the watch so that it is not dispatched again.
    pipeline_stop();
    g_main_loop_quit(loop);
    return FALSE;
}

gboolean gstplay_command_handler(GIOChannel *channel, GIOCondition condition, gpointer)
{
    // Commands still queued behind a hang-up are dropped: the helper is
    // ending, and a queued play would only be heard until it is torn down.
    if (condition & (G_IO_ERR | G_IO_HUP | G_IO_NVAL)) {
        syslog(LOG_ERR, "gstreamer audio thread ipc fd received hangup/err");
        return channel_closed();
    }
    uint8_t code = 0;
    gsize got = 0;
    GError *error = nullptr;
    // Only the code byte is read here. Any payload is read synchronously inside execute during the
    // same dispatch, so payload bytes are never taken for codes.
    GIOStatus status = g_io_channel_read_chars(channel, reinterpret_cast<gchar *>(&code), 1, &got, &error);
    if (status == G_IO_STATUS_ERROR) {
        syslog(LOG_ERR, "gstreamer audio thread ipc recv error: %s", error_text(error));
        g_clear_error(&error);
        // A read error keeps the watch and waits for the next readiness, unlike EOF, which ends
        // the thread.
        return TRUE;
    }
    if (status == G_IO_STATUS_EOF) {
        syslog(LOG_ERR, "gstreamer audio thread ipc fd received EOF");
        return channel_closed();
    }
    // A read can return without error and with no byte (status AGAIN); nothing is executed then.
    if (got == 1)
        execute(channel, code);
    return TRUE;
}

}  // namespace

void *gstplay_thread_main(void *arg)
{
    // The descriptor travels as the pointer value itself, not behind a pointer.
    int fd = static_cast<int>(reinterpret_cast<intptr_t>(arg));
    syslog(LOG_INFO, "gstreamer audio thread started");
    // A private context made thread-default means that sources attached to the thread-default
    // context while this loop runs, such as GStreamer bus watches, are dispatched by this thread.
    GMainContext *context = g_main_context_new();
    g_main_context_push_thread_default(context);
    loop = g_main_loop_new(context, FALSE);
    GIOChannel *channel = g_io_channel_unix_new(fd);
    // Binary mode is what GLib requires before buffering can be turned off. Without the buffer, no
    // bytes wait inside the channel where the descriptor watch cannot see them.
    g_io_channel_set_encoding(channel, nullptr, nullptr);
    g_io_channel_set_buffered(channel, FALSE);
    GSource *watch = g_io_create_watch(channel, static_cast<GIOCondition>(G_IO_IN | G_IO_ERR | G_IO_HUP | G_IO_NVAL));
    g_source_set_callback(watch, G_SOURCE_FUNC(gstplay_command_handler), nullptr, nullptr);
    g_source_attach(watch, context);
    // Once attached, the context holds its own reference, so dropping ours ties the source's
    // lifetime to the context.
    g_source_unref(watch);
    g_main_loop_run(loop);
    // The channel was created without taking ownership of the descriptor, so the descriptor is
    // closed separately as the last step.
    g_io_channel_unref(channel);
    g_main_loop_unref(loop);
    loop = nullptr;
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    close(fd);
    return nullptr;
}
