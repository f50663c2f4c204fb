// The one pipeline of the playback thread: building, resuming, fading,
// stopping, equalizer and stream volume.
#include <gst/audio/streamvolume.h>
#include <syslog.h>
#include <unistd.h>

#include <algorithm>

#include "client.h"
#include "gstplay_private.h"

namespace {

// Upper bound on each state query, so a pipeline stuck in a state change holds the thread for at
// most half a second per query.
const GstClockTime STATE_QUERY_TIMEOUT = 500 * GST_MSECOND;
// 500 ms of stream buffering, in nanoseconds as buffer-duration expects.
const guint64 STREAM_BUFFER_DURATION = 500000000;  // ns
const int FADE_STEPS = 10;
const int PLAYBIN_AUDIO_ONLY = 2;

// Null while nothing plays; kind, equalizer and end_notify belong to this pipeline and are reset
// with it.
GstElement *pipeline = nullptr;
PipelineKind kind = PIPELINE_NONE;
GstElement *equalizer = nullptr;  // owned by the pipeline
GstplayEndNotify end_notify = nullptr;
// True when the last change to PLAYING returned NO_PREROLL; the bus handler then leaves buffering
// alone.
bool live = false;

void write_playing(uint8_t playing)
{
    client_set_bool(SV_AUDIO_PLAYING, playing, ORIGIN_AUDIO);
}

GstState current_state(void)
{
    GstState state = GST_STATE_NULL;
    gst_element_get_state(pipeline, &state, nullptr, STATE_QUERY_TIMEOUT);
    return state;
}

// The element that carries the stream volume for the pipeline's kind.
GstElement *volume_element(void)
{
    // Bluetooth volume is on pulsesink, file and stream volume on playbin3; PIPELINE_NONE has no
    // element. gst_bin_get_by_name returns a reference that the caller must unref.
    const char *name = kind == PIPELINE_BLUETOOTH ? "pulsesink"
                       : kind == PIPELINE_FILE || kind == PIPELINE_STREAM ? "playbin3"
                                                                          : nullptr;
    return name != nullptr ? gst_bin_get_by_name(GST_BIN(pipeline), name) : nullptr;
}

void set_stream_volume(GstElement *element, double volume)
{
    gst_stream_volume_set_volume(GST_STREAM_VOLUME(element), GST_STREAM_VOLUME_FORMAT_LINEAR, volume);
}

void apply_bands(void)
{
    float bass = 0;
    float mids = 0;
    float highs = 0;
    if (!client_get_float(SV_EQUALIZER_BASS, &bass) || !client_get_float(SV_EQUALIZER_MIDS, &mids) ||
        !client_get_float(SV_EQUALIZER_HIGHS, &highs)) {
        syslog(LOG_ERR, "Failed to get equalizer values");
        return;
    }
    // Each band gets twice its stored value: bass 3.0 sets band0 to 6.0.
    g_object_set(equalizer, "band0", 2.0 * bass, "band1", 2.0 * mids, "band2", 2.0 * highs, nullptr);
}

GstElement *make(const char *factory, const char *name)
{
    return gst_element_factory_make(factory, name);
}

// Equalizer into the automatic sink, behind a ghost pad "sink".
GstElement *make_sink_bin(void)
{
    GstElement *bin = gst_bin_new("sink_bin");
    // equalizer is set before the elements are checked, so the failure path below resets it to
    // null.
    equalizer = make("equalizer-3bands", "equalizer-3bands");
    GstElement *sink = make("autoaudiosink", "autoaudiosink");
    if (equalizer == nullptr || sink == nullptr) {
        syslog(LOG_ERR, "Failed to create gstreamer sink elements");
        if (equalizer != nullptr)
            gst_object_unref(equalizer);
        if (sink != nullptr)
            gst_object_unref(sink);
        equalizer = nullptr;
        gst_object_unref(bin);
        return nullptr;
    }
    gst_bin_add_many(GST_BIN(bin), equalizer, sink, nullptr);
    gst_element_link(equalizer, sink);
    GstPad *pad = gst_element_get_static_pad(equalizer, "sink");
    // The ghost pad exposes the equalizer's sink pad, so playbin3 feeds the bin through the
    // equalizer.
    gst_element_add_pad(bin, gst_ghost_pad_new("sink", pad));
    gst_object_unref(pad);
    // Needs equalizer set above; bands are applied as the bin is built.
    apply_bands();
    return bin;
}

// GStreamer 1.22.0: when the source bin parses the streams itself, its parser
// can push the first buffer before decodebin3 has the stream collection, and
// the play fails with "not-linked" now and then. Left unparsed, the streams
// are parsed behind decodebin3's own input.
void parse_in_the_decoder(GstElement *, GstElement *element, gpointer)
{
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(element), "parse-streams") != nullptr)
        g_object_set(element, "parse-streams", FALSE, nullptr);
}

// playbin3 for a file path (as a file URI) or a stream URI.
GstElement *make_playbin(PipelineKind new_kind, const char *target)
{
    GstElement *playbin = make("playbin3", "playbin3");
    GstElement *sink_bin = make_sink_bin();
    if (playbin == nullptr || sink_bin == nullptr) {
        if (playbin != nullptr)
            gst_object_unref(playbin);
        if (sink_bin != nullptr)
            gst_object_unref(sink_bin);
        return nullptr;
    }
    if (new_kind == PIPELINE_FILE) {
        // Escaped, so that "#" and "%" in a file name stay part of the name.
        GError *error = nullptr;
        gchar *uri = g_filename_to_uri(target, nullptr, &error);
        if (uri == nullptr) {
            syslog(LOG_ERR, "Failed to make a file URI of %s: %s", target, error->message);
            g_error_free(error);
            gst_object_unref(playbin);
            gst_object_unref(sink_bin);
            equalizer = nullptr;
            return nullptr;
        }
        g_object_set(playbin, "uri", uri, nullptr);
        g_free(uri);
    } else {
        // A stream URI is used as given, together with a buffer duration.
        g_object_set(playbin, "uri", target, "buffer-duration", static_cast<gint64>(STREAM_BUFFER_DURATION), nullptr);
    }
    // playbin3 takes the sink bin as its audio sink.
    g_object_set(playbin, "flags", PLAYBIN_AUDIO_ONLY, "audio-sink", sink_bin, nullptr);
    g_signal_connect(playbin, "element-setup", G_CALLBACK(parse_in_the_decoder), nullptr);
    // Starts at the stored volume, so a volume set while nothing played applies to the next track.
    set_stream_volume(playbin, gstplay_stored_volume);
    return playbin;
}

// Adds the Bluetooth chain to the pipeline; 0 when an element is missing.
int add_bluetooth_chain(GstElement *bin, const char *source)
{
    // The elements are linked pairwise in this order, from the Pulse source to the Pulse sink.
    const char *chain[][2] = {{"pulsesrc", "pulsesrc"},           {"audiorate", "audiorate"},
                              {"audioconvert", "audioconvert"},   {"equalizer-3bands", "equalizer-3bands"},
                              {"queue", "queue2"},                {"pulsesink", "pulsesink"}};
    GstElement *previous = nullptr;
    for (const auto &link : chain) {
        GstElement *element = make(link[0], link[1]);
        // Elements already added stay in bin; build then unrefs the whole bin with them.
        if (element == nullptr) {
            syslog(LOG_ERR, "Failed to create gstreamer element %s", link[0]);
            return 0;
        }
        gst_bin_add(GST_BIN(bin), element);
        if (previous != nullptr)
            gst_element_link(previous, element);
        previous = element;
    }
    GstElement *src = gst_bin_get_by_name(GST_BIN(bin), "pulsesrc");
    // provide-clock FALSE keeps pulsesrc from becoming the pipeline's clock.
    g_object_set(src, "device", source, "provide-clock", FALSE, nullptr);
    gst_object_unref(src);
    equalizer = gst_bin_get_by_name(GST_BIN(bin), "equalizer-3bands");
    gst_object_unref(equalizer);  // the pipeline keeps it
    apply_bands();
    // previous is pulsesink after the loop, the same element volume_element finds for Bluetooth.
    set_stream_volume(previous, gstplay_stored_volume);
    return 1;
}

int build(PipelineKind new_kind, const char *target)
{
    // pipeline and kind are set only on success; after a failure pipeline stays null and equalizer
    // is cleared.
    GstElement *bin = gst_pipeline_new("Vyr Audio");
    int built = 0;
    if (new_kind == PIPELINE_BLUETOOTH) {
        built = add_bluetooth_chain(bin, target);
    } else {
        GstElement *playbin = make_playbin(new_kind, target);
        // On success gst_bin_add takes ownership of playbin.
        built = playbin != nullptr && gst_bin_add(GST_BIN(bin), playbin);
    }
    if (!built) {
        gst_object_unref(bin);
        equalizer = nullptr;
        return 0;
    }
    pipeline = bin;
    kind = new_kind;
    GstBus *bus = gst_pipeline_get_bus(GST_PIPELINE(pipeline));
    // Every message of the pipeline goes to gstplay_bus_handler; pipeline_stop removes this watch.
    gst_bus_add_watch(bus, gstplay_bus_handler, nullptr);
    gst_object_unref(bus);
    return 1;
}

// Steps the stream volume down while the pipeline plays.
void fade(double step, int period_ms)
{
    GstElement *element = volume_element();
    if (element == nullptr)
        return;
    // Stops early once the pipeline leaves PLAYING; max keeps the volume from going below 0.
    for (int i = 0; i < FADE_STEPS && current_state() == GST_STATE_PLAYING; ++i) {
        double volume = gst_stream_volume_get_volume(GST_STREAM_VOLUME(element), GST_STREAM_VOLUME_FORMAT_LINEAR);
        set_stream_volume(element, std::max(0.0, volume - step));
        usleep(static_cast<useconds_t>(period_ms) * 1000);
    }
    gst_object_unref(element);
}

// 1 when a paused pipeline plays again at full stream volume.
int resume(void)
{
    GstElement *element = volume_element();
    if (element == nullptr)
        return 0;
    // Raised to full first, undoing the fade that pipeline_pause applied.
    set_stream_volume(element, 1.0);
    gst_object_unref(element);
    GstStateChangeReturn result = gst_element_set_state(pipeline, GST_STATE_PLAYING);
    if (result == GST_STATE_CHANGE_FAILURE) {
        syslog(LOG_ERR, "Failed to resume paused pipeline");
        pipeline_stop();
        return 0;
    }
    // Recomputed on each resume, like a fresh start.
    live = result == GST_STATE_CHANGE_NO_PREROLL;
    write_playing(1);
    return 1;
}

// Whether a play command is served by the pipeline that exists: only one of
// its own kind, so that a paused stream never answers a play of a file. A
// stream still on its way to playing counts as playing.
bool existing_pipeline_serves(PipelineKind new_kind)
{
    if (kind != new_kind)
        return false;
    GstState state = GST_STATE_NULL;
    GstState pending = GST_STATE_VOID_PENDING;
    gst_element_get_state(pipeline, &state, &pending, STATE_QUERY_TIMEOUT);
    bool playing = state == GST_STATE_PLAYING || pending == GST_STATE_PLAYING;
    // Bluetooth or a stream that is playing answers the play; a playing file does not, so it is
    // rebuilt.
    if (new_kind != PIPELINE_FILE && playing)
        return true;
    // A paused pipeline of the same kind is resumed. If resume fails it stops the pipeline, and
    // pipeline_play builds a new one.
    return state == GST_STATE_PAUSED && !playing && resume() == 1;
}

}  // namespace

// Reuses or replaces the single pipeline; a failed build or start sets SV_AUDIO_PLAYBACK_ERROR.
void pipeline_play(PipelineKind new_kind, const char *target, GstplayEndNotify notify)
{
    if (pipeline != nullptr) {
        if (existing_pipeline_serves(new_kind))
            return;
        pipeline_stop();
    }
    if (!build(new_kind, target)) {
        client_set_int(SV_AUDIO_PLAYBACK_ERROR, 1, ORIGIN_AUDIO);
        return;
    }
    if (new_kind == PIPELINE_FILE)
        client_set_string(SV_AUDIO_TRACK_NAME, "", ORIGIN_AUDIO);
    // Set before the start, so an end of stream arriving at any time finds it.
    end_notify = notify;
    GstStateChangeReturn result = gst_element_set_state(pipeline, GST_STATE_PLAYING);
    if (result == GST_STATE_CHANGE_FAILURE) {
        syslog(LOG_ERR, "Failed to start created pipeline");
        pipeline_stop();
        client_set_int(SV_AUDIO_PLAYBACK_ERROR, 1, ORIGIN_AUDIO);
        return;
    }
    live = result == GST_STATE_CHANGE_NO_PREROLL;
    write_playing(1);
}

void pipeline_pause(void)
{
    if (pipeline == nullptr)
        return;
    if (current_state() == GST_STATE_PLAYING) {
        // Files and streams fade by 0.2 every 50 ms, Bluetooth by 0.1 every 100 ms; a pipeline
        // that is not playing is paused without a fade.
        if (kind == PIPELINE_FILE || kind == PIPELINE_STREAM)
            fade(0.2, 50);
        else if (kind == PIPELINE_BLUETOOTH)
            fade(0.1, 100);
        else
            syslog(LOG_ERR, "Unknown pipeline type for pause_pipeline");
    }
    // Paused even when the fade ended early or was skipped.
    gst_element_set_state(pipeline, GST_STATE_PAUSED);
    write_playing(0);
}

void pipeline_stop(void)
{
    if (pipeline == nullptr)
        return;
    // The pipeline goes to NULL before its last reference is dropped.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    // The watch lives in the playback thread's own main context.
    GstBus *bus = gst_pipeline_get_bus(GST_PIPELINE(pipeline));
    gst_bus_remove_watch(bus);
    gst_object_unref(bus);
    gst_object_unref(pipeline);
    pipeline = nullptr;
    kind = PIPELINE_NONE;
    // The equalizer was owned by the pipeline, so its pointer is cleared with it.
    equalizer = nullptr;
    write_playing(0);
}

void pipeline_fadestop(void)
{
    if (pipeline == nullptr)
        return;
    // A playing pipeline fades by 0.1 every 100 ms, at most one second, before it is stopped.
    if (current_state() == GST_STATE_PLAYING) {
        if (kind != PIPELINE_NONE)
            fade(0.1, 100);
        else
            syslog(LOG_ERR, "Unknown pipeline type for fadeout_pipeline");
    }
    pipeline_stop();
}

void pipeline_apply_equalizer(void)
{
    if (equalizer != nullptr)
        apply_bands();
}

void pipeline_apply_volume(void)
{
    // The stored volume is applied only to a playing pipeline; resume sets a paused one to full
    // volume, and a new one starts at the stored value.
    if (pipeline == nullptr || current_state() != GST_STATE_PLAYING)
        return;
    GstElement *element = volume_element();
    if (element == nullptr)
        return;
    set_stream_volume(element, gstplay_stored_volume);
    gst_object_unref(element);
}

PipelineKind pipeline_kind(void)
{
    return kind;
}

GstElement *pipeline_current(void)
{
    return pipeline;
}

bool pipeline_live(void)
{
    return live;
}

void pipeline_end_of_stream(void)
{
    pipeline_stop();
    // The notification is taken and cleared before it is called, so it runs at most once per play,
    // after the pipeline is gone.
    GstplayEndNotify notify = end_notify;
    end_notify = nullptr;
    if (notify != nullptr)
        notify();
}
