// Messages of the current pipeline: titles, buffering, clock, errors and
// the end of the stream.
#include <syslog.h>

#include <cstdio>
#include <string>
#include <vector>

#include "client.h"
#include "gstplay_private.h"
#include "webradio_record.h"

namespace {

const size_t TITLE_SIZE = 200;  // 199 characters and the NUL

// The name of the station the studio channel selects; empty when there is none.
std::string station_name(void)
{
    uint32_t channel = 0;
    // received is passed as the buffer capacity and then used as the length of the records.
    std::vector<uint8_t> records(WEBRADIO_BUFFER_SIZE);
    uint64_t received = records.size();
    if (!client_get_int(SV_STUDIO_CHANNEL, &channel) ||
        !client_get_buffer(SV_WEBRADIO_INFO, records.data(), &received))
        return "";
    const char *name = nullptr;
    const char *address = nullptr;
    size_t name_length = 0;
    size_t address_length = 0;
    // A channel past the last record, or a record that cannot be read, gives no name; the name is
    // copied by its length.
    if (channel >= static_cast<uint32_t>(webradio_record_count(received)) ||
        !webradio_record_get(records.data(), received, static_cast<int>(channel), &name, &name_length, &address,
                             &address_length))
        return "";
    return std::string(name, name_length);
}

void write_title(GstTagList *tags)
{
    gchar *title = nullptr;
    // A message without a title leaves the track name unchanged; the artist is optional.
    if (!gst_tag_list_get_string(tags, GST_TAG_TITLE, &title))
        return;
    gchar *artist = nullptr;
    gst_tag_list_get_string(tags, GST_TAG_ARTIST, &artist);
    // Only streams get the station name as a prefix.
    std::string station = pipeline_kind() == PIPELINE_STREAM ? station_name() : "";
    char text[TITLE_SIZE];
    // Four layouts: station "X", artist "A" and title "T" give "X: A - T", without the station "A
    // - T". snprintf cuts the text to 199 characters.
    if (!station.empty() && artist != nullptr)
        snprintf(text, sizeof(text), "%s: %s - %s", station.c_str(), artist, title);
    else if (!station.empty())
        snprintf(text, sizeof(text), "%s: %s", station.c_str(), title);
    else if (artist != nullptr)
        snprintf(text, sizeof(text), "%s - %s", artist, title);
    else
        snprintf(text, sizeof(text), "%s", title);
    client_set_string(SV_AUDIO_TRACK_NAME, text, ORIGIN_AUDIO);
    // g_free accepts a null artist.
    g_free(artist);
    g_free(title);
}

void report_problem(GstMessage *message)
{
    GError *error = nullptr;
    gchar *debug = nullptr;
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
        gst_message_parse_error(message, &error, &debug);
    else
        gst_message_parse_warning(message, &error, &debug);
    // The element's name and message are logged only when the parse produced an error.
    if (error != nullptr)
        syslog(LOG_ERR, "gstreamer pipeline error/warning from element %s: %s", GST_MESSAGE_SRC_NAME(message),
               error->message);
    g_clear_error(&error);
    g_free(debug);
    // An error and a warning alike stop the pipeline and set the playback-error value, so a
    // warning also ends playback.
    pipeline_stop();
    client_set_int(SV_AUDIO_PLAYBACK_ERROR, 1, ORIGIN_AUDIO);
}

}  // namespace

// Installed as the bus watch of each pipeline that is built; returning TRUE keeps the watch
// installed.
gboolean gstplay_bus_handler(GstBus *, GstMessage *message, gpointer)
{
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_TAG:
        // Tags of a Bluetooth pipeline are ignored.
        if (pipeline_kind() == PIPELINE_FILE || pipeline_kind() == PIPELINE_STREAM) {
            GstTagList *tags = nullptr;
            gst_message_parse_tag(message, &tags);
            write_title(tags);
            gst_tag_list_unref(tags);
        }
        break;
    case GST_MESSAGE_BUFFERING:
        syslog(LOG_INFO, "got gstreamer BUFFERING message");
        // A non-live pipeline is paused while buffering and plays again above 99 percent: 100
        // gives PLAYING, 50 gives PAUSED. Live pipelines are left as they are.
        if (!pipeline_live() && pipeline_current() != nullptr) {
            gint percent = 0;
            gst_message_parse_buffering(message, &percent);
            gst_element_set_state(pipeline_current(), percent > 99 ? GST_STATE_PLAYING : GST_STATE_PAUSED);
        }
        break;
    case GST_MESSAGE_CLOCK_LOST:
        // Going through PAUSED back to PLAYING makes the pipeline select a new clock.
        if (pipeline_current() != nullptr) {
            gst_element_set_state(pipeline_current(), GST_STATE_PAUSED);
            gst_element_set_state(pipeline_current(), GST_STATE_PLAYING);
        }
        break;
    case GST_MESSAGE_ERROR:
    case GST_MESSAGE_WARNING:
        report_problem(message);
        break;
    case GST_MESSAGE_EOS:
        // Stops the pipeline, then calls the end notification of the play.
        pipeline_end_of_stream();
        break;
    default:
        break;
    }
    return TRUE;
}
