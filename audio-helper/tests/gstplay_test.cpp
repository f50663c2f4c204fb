// The playback thread with real pipelines on generated media, playing to the
// private PulseAudio server, writing to the daemon stand-in.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "client.h"
#include "gstplay.h"
#include "sim.h"
#include "test_media.h"
#include "webradio_record.h"

namespace {

std::atomic<int> track_ends{0};

const int PLAY_MS = 10000;
const std::string PLAYING = "1";
const std::string STOPPED = "0";

class Playback : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (getenv("PULSE_SERVER") == nullptr)
            GTEST_SKIP() << "needs the private PulseAudio server that scripts/test.sh starts (PULSE_SERVER)";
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
        for (int waited = 0; waited < PLAY_MS; waited += 20) {
            if (journal_writes(sim, command, id).size() >= count)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    std::string dir;
    Sim *sim = nullptr;
    bool closed = false;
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
    gstplay_stop();
    ASSERT_TRUE(wait_writes(IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, 4));
    std::vector<std::string> playing = {PLAYING, STOPPED, PLAYING, STOPPED};
    EXPECT_EQ(journal_writes(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING), playing);
    // Resumed, not built again: the title was cleared once only.
    std::vector<std::string> titles = journal_writes(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), ""), 1);
    EXPECT_EQ(track_ends, 0);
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
    // A new play builds a new pipeline, which clears the title again.
    gstplay_play_file(path.c_str(), track_end_notify);
    ASSERT_TRUE(wait_writes(IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, 3));
    std::vector<std::string> titles = journal_writes(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME);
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

TEST_F(Playback, EqualizerReadsTheThreeBandsOfARunningPipeline)
{
    gstplay_update_equalizer();  // no pipeline: nothing read
    gstplay_play_file((dir + "/long.mp3").c_str(), track_end_notify);
    ASSERT_TRUE(journal_wait_write(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, "Lang", PLAY_MS));
    EXPECT_EQ(sim_journal_count(sim, IPC_CMD_GET_FLOAT, SV_EQUALIZER_HIGHS), 1);
    gstplay_update_equalizer();
    EXPECT_EQ(sim_journal_wait(sim, IPC_CMD_GET_FLOAT, SV_EQUALIZER_HIGHS, 2, PLAY_MS), 1);
    for (uint16_t id : {SV_EQUALIZER_BASS, SV_EQUALIZER_MIDS})
        EXPECT_EQ(sim_journal_count(sim, IPC_CMD_GET_FLOAT, id), 2);
}

TEST_F(Playback, BluetoothSourcePlaysUntilPausedAndAPlayResumesIt)
{
    // scripts/pulse.sh provides "bt_in", a source on the Bluetooth bus.
    gstplay_play_bluetooth("bt_in", nullptr);
    ASSERT_TRUE(journal_wait_write(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, PLAYING, PLAY_MS));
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
    gstplay_play_file((dir + "/long.mp3").c_str(), track_end_notify);
    ASSERT_TRUE(journal_wait_write(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, "Lang", PLAY_MS));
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
