// The playback thread with real pipelines on generated media, playing to the
// private PulseAudio server, writing to the daemon stand-in.
#include <gtest/gtest.h>

#include <gio/gio.h>
#include <gst/audio/streamvolume.h>
#include <syslog.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <thread>
#include <vector>

#include "client.h"
#include "gstplay.h"
#include "gstplay_private.h"
#include "sim.h"
#include "test_media.h"
#include "webradio_record.h"

namespace {

std::atomic<int> track_ends{0};

// The installed GStreamer (1.22.0) races at the start of a file pipeline
// once its plugins are loaded: the source bin's typefind goes on pushing
// after the parser bin behind it has switched its pad to pull mode. It says
// so in this critical and fails the pipeline ("Internal data stream error").
std::atomic<int> typefind_races{0};

void count_typefind_race(const gchar *domain, GLogLevelFlags level, const gchar *message, gpointer data)
{
    static const std::regex race("pushing on pad typefindelement[0-9]+:src but it was not activated in push mode");
    if (message != nullptr && std::regex_match(message, race))
        ++typefind_races;
    g_log_default_handler(domain, level, message, data);
}

// GStreamer is initialised by the first test and, as in the helper, only
// deinitialised when the process ends.
class GstreamerEnvironment : public ::testing::Environment {
public:
    // The HTTP source loads the system's certificate store when its first
    // session starts; with the sanitizer's full stacks on every allocation
    // that alone can outlast a play's wait. GIO keeps the store once loaded,
    // so it is loaded here, before any test waits.
    void SetUp() override
    {
        g_log_set_handler("GStreamer", G_LOG_LEVEL_CRITICAL, count_typefind_race, nullptr);
        GTlsDatabase *store = g_tls_backend_get_default_database(g_tls_backend_get_default());
        if (store != nullptr)
            g_object_unref(store);
    }
    void TearDown() override { gstplay_release(); }
};
const auto *environment = ::testing::AddGlobalTestEnvironment(new GstreamerEnvironment);

const int PLAY_MS = 10000;
const std::string PLAYING = "1";
const std::string STOPPED = "0";

class Playback : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (getenv("PULSE_SERVER") == nullptr)
            GTEST_SKIP() << "needs the private PulseAudio server that scripts/test.sh starts (PULSE_SERVER)";
        openlog("audio_helper_gstplay_test", LOG_PERROR, LOG_USER);  // what the thread logs, on stderr
        char dir_template[] = "/tmp/gstplay_XXXXXX";
        ASSERT_NE(mkdtemp(dir_template), nullptr);
        dir = dir_template;
        std::string socket = dir + "/centrald.sock";
        sim = sim_start(socket.c_str());
        ASSERT_NE(sim, nullptr);
        setenv("VYR_SOCKPATH", socket.c_str(), 1);
        // The sink of scripts/pulse.sh, not a default that other tests move.
        setenv("PULSE_SINK", "cabin_out", 1);
        // About 1.2 s with title and artist, and about 9 s with a title only.
        ASSERT_TRUE(media_make_mp3(dir + "/short.mp3", "Probe", "Tester", 50));
        ASSERT_TRUE(media_make_mp3(dir + "/long.mp3", "Lang", "", 400));
        track_ends = 0;
        gstplay_init();
        gstplay_set_volume(1.0f);  // what an earlier test of the process stored
    }
    void TearDown() override
    {
        if (sim == nullptr)
            return;
        if (!closed)
            gstplay_close();
        client_close();
        sim_stop(sim);
        std::filesystem::remove_all(dir);
    }

    bool wait_writes(uint16_t command, uint16_t id, size_t count)
    {
        return eventually(PLAY_MS, [&]() { return journal_writes(sim, command, id).size() >= count; });
    }

    // A named element of the current pipeline (a reference), or null.
    static GstElement *element(const char *name)
    {
        GstElement *pipeline = pipeline_current();
        return pipeline != nullptr ? gst_bin_get_by_name(GST_BIN(pipeline), name) : nullptr;
    }

    static double stream_volume(void)
    {
        GstElement *playbin = element("playbin3");
        if (playbin == nullptr)
            return -1;
        double volume = gst_stream_volume_get_volume(GST_STREAM_VOLUME(playbin), GST_STREAM_VOLUME_FORMAT_LINEAR);
        gst_object_unref(playbin);
        return volume;
    }

    // Waits until the current pipeline has finished starting. GStreamer here
    // cannot always stop a pipeline whose start is still under way (its
    // PulseAudio sink may free the main loop it shares with a query still
    // running), so a test stops only pipelines that play. Only for pipelines
    // that do not end by themselves meanwhile.
    static bool wait_started(void)
    {
        return eventually(PLAY_MS, []() {
            GstState state = GST_STATE_NULL;
            GstState pending = GST_STATE_VOID_PENDING;
            GstElement *pipeline = pipeline_current();
            return pipeline != nullptr &&
                   gst_element_get_state(pipeline, &state, &pending, 0) != GST_STATE_CHANGE_FAILURE &&
                   state == GST_STATE_PLAYING && pending == GST_STATE_VOID_PENDING;
        });
    }

    // Every element of the current pipeline with its state and the state it
    // is on its way to, for a failure's message: which one a start waits on.
    static std::string pipeline_states(void)
    {
        GstElement *pipeline = pipeline_current();
        if (pipeline == nullptr)
            return "no pipeline";
        std::string text;
        auto add = [&text](GstElement *element) {
            GstState state = GST_STATE_NULL;
            GstState pending = GST_STATE_VOID_PENDING;
            gst_element_get_state(element, &state, &pending, 0);
            gchar *name = gst_element_get_name(element);
            text += std::string(name) + ":" + gst_element_state_get_name(state) + ">" +
                    gst_element_state_get_name(pending) + " ";
            g_free(name);
        };
        add(pipeline);
        GstIterator *elements = gst_bin_iterate_recurse(GST_BIN(pipeline));
        GValue item = G_VALUE_INIT;
        while (gst_iterator_next(elements, &item) == GST_ITERATOR_OK) {
            add(GST_ELEMENT(g_value_get_object(&item)));
            g_value_reset(&item);
        }
        g_value_unset(&item);
        gst_iterator_free(elements);
        return text;
    }

    // Waits until the long file plays and its title is written.
    void play_long(void)
    {
        gstplay_play_file((dir + "/long.mp3").c_str(), track_end_notify);
        ASSERT_TRUE(journal_wait_write(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, "Lang", PLAY_MS));
        ASSERT_TRUE(wait_started());
    }

    std::string dir;
    Sim *sim = nullptr;
    bool closed = false;
};

// Stream volumes that the playback thread sets on an element, in order.
// The volumes the playback thread asks the PulseAudio sink for, in order,
// from the sink's own debug trace while it lives. A read of the volume after
// its notification goes to the server and can still see the step before.
class SinkVolumes
{
public:
    SinkVolumes()
    {
        gst_debug_set_threshold_for_name("pulse", GST_LEVEL_DEBUG);
        gst_debug_remove_log_function(gst_debug_log_default);
        gst_debug_add_log_function(&SinkVolumes::log, this, nullptr);
    }
    ~SinkVolumes()
    {
        gst_debug_remove_log_function(&SinkVolumes::log);
        gst_debug_add_log_function(gst_debug_log_default, nullptr, nullptr);
        gst_debug_unset_threshold_for_name("pulse");
    }
    std::vector<double> values()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_values;
    }

private:
    static void log(GstDebugCategory *category, GstDebugLevel level, const gchar *file, const gchar *function,
                    gint line, GObject *object, GstDebugMessage *message, gpointer data)
    {
        auto *self = static_cast<SinkVolumes *>(data);
        double volume = 0;
        if (strcmp(function, "gst_pulsesink_set_volume") == 0 &&
            sscanf(gst_debug_message_get(message), "setting volume to %lf", &volume) == 1) {
            std::lock_guard<std::mutex> lock(self->m_mutex);
            if (self->m_values.empty() || std::fabs(self->m_values.back() - volume) > 0.001)
                self->m_values.push_back(volume);
        }
        // What is not the sink's trace is printed as before.
        if (level <= GST_LEVEL_WARNING)
            gst_debug_log_default(category, level, file, function, line, object, message, nullptr);
    }

    std::mutex m_mutex;
    std::vector<double> m_values;
};

TEST_F(Playback, FileWritesItsTitleAndPlayingAndNotifiesItsEnd)
{
    gstplay_play_file((dir + "/short.mp3").c_str(), track_end_notify);
    ASSERT_TRUE(journal_wait_write(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, "Tester - Probe", PLAY_MS));
    EXPECT_EQ(journal_writes(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME).front(), "");
    EXPECT_EQ(journal_writes(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING).front(), PLAYING);
    ASSERT_TRUE(wait_writes(IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, 2));
    EXPECT_EQ(journal_writes(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING).back(), STOPPED);
    for (int waited = 0; waited < PLAY_MS && track_ends == 0; waited += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(track_ends, 1);
    EXPECT_EQ(sim_journal_count(sim, IPC_CMD_SET_INT, SV_AUDIO_PLAYBACK_ERROR), 0);
    for (const SimRequest &r : sim_journal(sim)) {
        if (r.command == IPC_CMD_SET_BOOL || r.command == IPC_CMD_SET_STRING) {
            EXPECT_EQ(r.origin, ORIGIN_AUDIO);
        }
    }
}

TEST_F(Playback, PauseThenPlayResumesTheSamePipeline)
{
    std::string path = dir + "/long.mp3";
    gstplay_play_file(path.c_str(), track_end_notify);
    ASSERT_TRUE(journal_wait_write(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, "Lang", PLAY_MS));
    gstplay_set_volume(0.2f);
    gstplay_pause();
    gstplay_play_file(path.c_str(), track_end_notify);
    ASSERT_TRUE(wait_writes(IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, 3));
    // Resumed at full stream volume, not at the stored one.
    EXPECT_NEAR(stream_volume(), 1.0, 0.01);
    gstplay_stop();
    ASSERT_TRUE(wait_writes(IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, 4));
    std::vector<std::string> playing = {PLAYING, STOPPED, PLAYING, STOPPED};
    EXPECT_EQ(journal_writes(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING), playing);
    // Resumed, not built again: the title was cleared once only.
    std::vector<std::string> titles = journal_writes(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), ""), 1);
    EXPECT_EQ(track_ends, 0);
}

TEST_F(Playback, PauseFadesInStepsOfTwoTenthsThenPauses)
{
    play_long();
    std::vector<double> steps;
    {
        SinkVolumes volumes;
        gstplay_pause();
        ASSERT_TRUE(wait_writes(IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, 2));
        steps = volumes.values();
    }
    const std::vector<double> expected = {0.8, 0.6, 0.4, 0.2, 0.0};
    ASSERT_EQ(steps.size(), expected.size()) << ::testing::PrintToString(steps);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(steps[i], expected[i], 0.01) << "step " << i;
    EXPECT_EQ(journal_writes(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING).back(), STOPPED);
}

TEST_F(Playback, FadeStopEndsThePipelineWithoutTheEndNotification)
{
    std::string path = dir + "/long.mp3";
    gstplay_play_file(path.c_str(), track_end_notify);
    ASSERT_TRUE(journal_wait_write(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, "Lang", PLAY_MS));
    auto start = std::chrono::steady_clock::now();
    gstplay_fadestop();
    ASSERT_TRUE(wait_writes(IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, 2));
    // Ten steps of 100 ms before the pipeline goes.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_EQ(journal_writes(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING).back(), STOPPED);
    // A new play builds a new pipeline, which clears the title again and
    // plays until its own title comes. Only then may the teardown stop it:
    // GStreamer here cannot always stop a pipeline still finding its type.
    gstplay_play_file(path.c_str(), track_end_notify);
    ASSERT_TRUE(wait_writes(IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, 3));
    std::vector<std::string> titles;
    EXPECT_TRUE(eventually(PLAY_MS, [&]() {
        titles = journal_writes(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME);
        const auto cleared = std::find(titles.rbegin(), titles.rend(), "");
        return cleared != titles.rend() && std::find(titles.rbegin(), cleared, "Lang") != cleared;
    }));
    EXPECT_TRUE(wait_started());
    EXPECT_EQ(std::count(titles.begin(), titles.end(), ""), 2);
    EXPECT_EQ(track_ends, 0);
}

TEST_F(Playback, StreamTitleCarriesTheStationNameAndASecondPlayKeepsIt)
{
    HttpFileServer server;
    ASSERT_TRUE(http_server_start(&server, dir + "/short.mp3"));
    std::string uri = "http://127.0.0.1:" + std::to_string(server.port) + "/radio.mp3";
    std::string entries[] = {"Other;http://127.0.0.1:1/none", "Radio Eins;" + uri};
    const char *texts[] = {entries[0].c_str(), entries[1].c_str()};
    size_t lengths[] = {entries[0].size(), entries[1].size()};
    std::vector<uint8_t> records(WEBRADIO_BUFFER_SIZE);
    size_t length = 0;
    ASSERT_EQ(webradio_records_encode(texts, lengths, 2, records.data(), records.size(), &length), 1);
    records.resize(length);
    ASSERT_EQ(sim_set_buffer(sim, SV_WEBRADIO_INFO, records, 0), 1);
    ASSERT_EQ(sim_set_int(sim, SV_STUDIO_CHANNEL, 1, 0), 1);

    gstplay_play_stream(uri.c_str(), nullptr);
    ASSERT_TRUE(journal_wait_write(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, "Radio Eins: Tester - Probe",
                                   PLAY_MS));
    // The running stream stays; it ends by itself, without an end notification.
    gstplay_play_stream(uri.c_str(), nullptr);
    ASSERT_TRUE(wait_writes(IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, 2));
    gstplay_stop();
    gstplay_update_equalizer();
    ASSERT_EQ(sim_journal_wait(sim, IPC_CMD_GET_FLOAT, SV_EQUALIZER_HIGHS, 1, PLAY_MS), 1);
    std::vector<std::string> playing = {PLAYING, STOPPED};
    EXPECT_EQ(journal_writes(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING), playing);
    EXPECT_EQ(track_ends, 0);
    // Streams keep the title until their tags arrive.
    for (const std::string &title : journal_writes(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME))
        EXPECT_NE(title, "");
    http_server_stop(&server);
}

TEST_F(Playback, MissingOrCorruptFilesReportAPlaybackError)
{
    {
        std::ofstream corrupt(dir + "/corrupt.mp3", std::ios::binary);
        corrupt << std::string(4096, 'x');
    }
    for (const char *name : {"/missing.mp3", "/corrupt.mp3"}) {
        sim_journal_clear(sim);
        gstplay_play_file((dir + name).c_str(), track_end_notify);
        EXPECT_TRUE(journal_wait_write(sim, IPC_CMD_SET_INT, SV_AUDIO_PLAYBACK_ERROR, "1", PLAY_MS)) << name;
        EXPECT_TRUE(journal_wait_write(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, STOPPED, PLAY_MS)) << name;
    }
    EXPECT_EQ(track_ends, 0);
}

TEST_F(Playback, EqualizerBandsAreTwiceTheStoredValues)
{
    ASSERT_EQ(sim_set_float(sim, SV_EQUALIZER_BASS, 1.5f, 0), 1);
    ASSERT_EQ(sim_set_float(sim, SV_EQUALIZER_MIDS, -2.0f, 0), 1);
    ASSERT_EQ(sim_set_float(sim, SV_EQUALIZER_HIGHS, 3.0f, 0), 1);
    gstplay_update_equalizer();  // no pipeline: nothing read
    play_long();
    EXPECT_EQ(sim_journal_count(sim, IPC_CMD_GET_FLOAT, SV_EQUALIZER_HIGHS), 1);
    const struct {
        const char *band;
        double db;
    } built[] = {{"band0", 3.0}, {"band1", -4.0}, {"band2", 6.0}}, updated[] = {{"band0", -1.0}, {"band1", 0.5}, {"band2", -6.0}};
    GstElement *equalizer = element("equalizer-3bands");
    ASSERT_NE(equalizer, nullptr);
    for (const auto &b : built) {
        double db = 0;
        g_object_get(equalizer, b.band, &db, nullptr);
        EXPECT_NEAR(db, b.db, 0.001) << b.band;
    }
    ASSERT_EQ(sim_set_float(sim, SV_EQUALIZER_BASS, -0.5f, 0), 1);
    ASSERT_EQ(sim_set_float(sim, SV_EQUALIZER_MIDS, 0.25f, 0), 1);
    ASSERT_EQ(sim_set_float(sim, SV_EQUALIZER_HIGHS, -3.0f, 0), 1);
    gstplay_update_equalizer();
    // A volume command behind it: once that is done, the bands are set.
    gstplay_set_volume(0.5f);
    for (int waited = 0; waited < PLAY_MS && std::fabs(stream_volume() - 0.5) > 0.01; waited += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (const auto &b : updated) {
        double db = 0;
        g_object_get(equalizer, b.band, &db, nullptr);
        EXPECT_NEAR(db, b.db, 0.001) << b.band;
    }
    gst_object_unref(equalizer);
    for (uint16_t id : {SV_EQUALIZER_BASS, SV_EQUALIZER_MIDS, SV_EQUALIZER_HIGHS})
        EXPECT_EQ(sim_journal_count(sim, IPC_CMD_GET_FLOAT, id), 2);
}

TEST_F(Playback, WarningStopsThePipelineAndReportsAnError)
{
    play_long();
    GstElement *playbin = element("playbin3");
    ASSERT_NE(playbin, nullptr);
    GError *warning = g_error_new_literal(GST_CORE_ERROR, GST_CORE_ERROR_FAILED, "Probewarnung");
    gst_element_post_message(playbin, gst_message_new_warning(GST_OBJECT(playbin), warning, "probe"));
    g_error_free(warning);
    gst_object_unref(playbin);
    EXPECT_TRUE(journal_wait_write(sim, IPC_CMD_SET_INT, SV_AUDIO_PLAYBACK_ERROR, "1", PLAY_MS));
    ASSERT_TRUE(wait_writes(IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, 2));
    EXPECT_EQ(journal_writes(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING).back(), STOPPED);
    EXPECT_EQ(track_ends, 0);
}

TEST_F(Playback, FileNamesWithHashAndPercentPlay)
{
    // Each file's own title shows that file was opened; a late write of the
    // one before cannot stand in for it.
    const struct {
        const char *name;
        const char *title;
    } files[] = {{"/Track #1.mp3", "Raute"}, {"/100% a%2e%23.mp3", "Prozent"}};
    for (const auto &file : files) {
        ASSERT_TRUE(media_make_mp3(dir + file.name, file.title, "", 50));
        gstplay_play_file((dir + file.name).c_str(), track_end_notify);
        EXPECT_TRUE(journal_wait_write(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, file.title, PLAY_MS))
            << file.name;
        gstplay_stop();
    }
}

TEST_F(Playback, PlayFileStopsAPausedPipelineOfAnotherKind)
{
    HttpFileServer server;
    ASSERT_TRUE(http_server_start(&server, dir + "/long.mp3"));
    std::string uri = "http://127.0.0.1:" + std::to_string(server.port) + "/radio.mp3";
    // Bluetooth from the source of scripts/pulse.sh on the Bluetooth bus.
    for (const bool stream : {true, false}) {
        const char *what = stream ? "paused stream" : "paused Bluetooth";
        sim_journal_clear(sim);
        if (stream)
            gstplay_play_stream(uri.c_str(), nullptr);
        else
            gstplay_play_bluetooth("bt_in", nullptr);
        ASSERT_TRUE(journal_wait_write(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, PLAYING, PLAY_MS)) << what;
        ASSERT_TRUE(wait_started()) << what;
        gstplay_pause();
        const int races = typefind_races;
        gstplay_play_file((dir + "/short.mp3").c_str(), nullptr);
        // The file's title after the cleared one: a late tag of the file the
        // round before may still come in before the clearing. Or GStreamer's
        // own race failed the file's start, and this code reported it.
        std::vector<std::string> titles;
        bool raced = false;
        EXPECT_TRUE(eventually(PLAY_MS, [&]() {
            titles = journal_writes(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME);
            raced = typefind_races > races && !journal_writes(sim, IPC_CMD_SET_INT, SV_AUDIO_PLAYBACK_ERROR).empty();
            return raced || std::find(std::find(titles.begin(), titles.end(), ""), titles.end(), "Tester - Probe") !=
                                titles.end();
        })) << what << ": titles " << ::testing::PrintToString(titles) << ", playing "
            << ::testing::PrintToString(journal_writes(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING)) << ", errors "
            << ::testing::PrintToString(journal_writes(sim, IPC_CMD_SET_INT, SV_AUDIO_PLAYBACK_ERROR))
            << ", states " << pipeline_states();
        EXPECT_EQ(std::count(titles.begin(), titles.end(), ""), 1) << what << ": a file pipeline was built";
        if (raced) {
            // Stopped before the error was written.
            EXPECT_EQ(journal_writes(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING).back(), STOPPED) << what;
            printf("%s: the installed GStreamer's typefind race failed the file's start\n", what);
        }
        gstplay_stop();
    }
    http_server_stop(&server);
}

TEST_F(Playback, CommandsQueuedBehindTheHangUpAreDropped)
{
    play_long();
    // The pause's write of the playing state is answered late: the playback
    // thread is held inside the pause while the play and the hang-up queue up.
    SimFault late{SIM_FAULT_DELAY};
    late.command = IPC_CMD_SET_BOOL;
    late.id = SV_AUDIO_PLAYING;
    sim_add_fault(sim, late);
    gstplay_pause();
    ASSERT_TRUE(wait_writes(IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, 2));
    gstplay_play_file((dir + "/long.mp3").c_str(), track_end_notify);
    gstplay_close();
    closed = true;
    // Played, paused, stopped at the hang-up; never resumed.
    std::vector<std::string> playing = {PLAYING, STOPPED, STOPPED};
    EXPECT_EQ(journal_writes(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING), playing);
}

TEST_F(Playback, BluetoothSourcePlaysUntilPausedAndAPlayResumesIt)
{
    // scripts/pulse.sh provides "bt_in", a source on the Bluetooth bus.
    gstplay_play_bluetooth("bt_in", nullptr);
    ASSERT_TRUE(journal_wait_write(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, PLAYING, PLAY_MS));
    ASSERT_TRUE(wait_started());
    gstplay_pause();
    gstplay_play_bluetooth("bt_in", nullptr);
    gstplay_stop();
    ASSERT_TRUE(wait_writes(IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, 4));
    std::vector<std::string> playing = {PLAYING, STOPPED, PLAYING, STOPPED};
    EXPECT_EQ(journal_writes(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING), playing);
    EXPECT_EQ(sim_journal_count(sim, IPC_CMD_SET_INT, SV_AUDIO_PLAYBACK_ERROR), 0);
    EXPECT_EQ(sim_journal_count(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME), 0);
}

TEST_F(Playback, ClosingTheChannelStopsThePipeline)
{
    play_long();
    gstplay_close();
    std::vector<std::string> playing = {PLAYING, STOPPED};
    EXPECT_EQ(journal_writes(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING), playing);
    closed = true;
}

}  // namespace

void track_end_notify(void)
{
    ++track_ends;
}
