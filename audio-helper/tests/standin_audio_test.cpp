// The stand-in starts the helper as centrald does and turns a display's
// requests into its commands: music sounds on the test server's sink, not
// corked, with its tagged title reported, at the volume table's level, and
// stops on pause.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "client.h"
#include "sim.h"
#include "test_media.h"

namespace {

const int START_MS = 20000;
const int WAIT_MS = 10000;
const char SINK[] = "cabin_out";

class StandInAudio : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (getenv("PULSE_SERVER") == nullptr)
            GTEST_SKIP() << "needs the private PulseAudio server that scripts/test.sh starts (PULSE_SERVER)";
        char name[] = "/tmp/standin_audio_XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        std::filesystem::create_directories(dir + "/audio/user");
        std::filesystem::create_directories(dir + "/audio/music");
        std::filesystem::create_directories(dir + "/audio/relax");
        std::string socket = dir + "/centrald.sock";
        sim = sim_start(socket.c_str());
        ASSERT_NE(sim, nullptr);
        setenv("VYR_SOCKPATH", socket.c_str(), 1);
    }

    void TearDown() override
    {
        client_close();
        if (sim != nullptr)
            sim_stop(sim);
        std::error_code ignored;
        if (!dir.empty())
            std::filesystem::remove_all(dir, ignored);
    }

    void control(const std::string &line)
    {
        std::string answer;
        ASSERT_EQ(sim_control(sim, line, &answer), 1) << line << ": " << answer;
    }

    std::string dir;
    Sim *sim = nullptr;
};

TEST_F(StandInAudio, MusicFromADisplaysRequestSoundsOnTheSink)
{
    const std::string title = "<b>Lied</b> & Co";
    // Long enough to sound while the test looks: 400 buffers are 9 s. Quoted,
    // blanks escaped, for the pipeline description the tag injector is in.
    ASSERT_TRUE(media_make_mp3(dir + "/audio/music/lied.mp3", "\"<b>Lied</b>\\ &\\ Co\"", "", 400));
    control("set SV_STANDBY_VOLUME_MAX 10");
    control("set SV_STANDBY_VOLUME 3");
    control(std::string("audio-helper ") + AUDIO_HELPER_PATH + " " + dir + "/audio " + SINK);
    // The helper greets a new connection with a play, which reads the source.
    ASSERT_EQ(sim_journal_wait(sim, IPC_CMD_GET_INT, SV_AUDIO_SOURCE, 1, START_MS), 1);
    sim_journal_clear(sim);

    ASSERT_EQ(client_set_int(SV_AUDIO_SOURCE, 18, ORIGIN_USER), 1);
    ASSERT_EQ(client_set_bool(SV_AUDIO_PLAYING, 1, ORIGIN_USER), 1);
    EXPECT_TRUE(journal_wait_write(sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, title, WAIT_MS));
    EXPECT_TRUE(journal_wait_write(sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, "1", WAIT_MS));
    EXPECT_TRUE(eventually(WAIT_MS, [] { return sink_streams(SINK, "centrald-audio") == std::vector<std::string>{"Corked: no"}; }))
        << run_command("pactl list sink-inputs");

    // Level 5 of the volume table is -15 dB: PulseAudio's cubic volume of
    // that amplitude.
    ASSERT_EQ(client_set_int(SV_AUDIO_VOLUME, 5, ORIGIN_USER), 1);
    const long expected = std::lround(65536.0 * std::cbrt(std::pow(10.0, -15.0 / 20.0)));
    EXPECT_TRUE(eventually(WAIT_MS, [expected] { return std::labs(sink_volume_raw(SINK) - expected) <= 2; }))
        << sink_volume_raw(SINK) << " for " << expected;
    uint32_t level = 0;
    EXPECT_EQ(sim_get_int(sim, SV_AUDIO_VOLUME_LEVEL, &level), 1);
    EXPECT_EQ(level, 5u);

    ASSERT_EQ(client_set_bool(SV_AUDIO_PLAYING, 0, ORIGIN_USER), 1);
    EXPECT_TRUE(eventually(WAIT_MS, [] {
        std::vector<std::string> streams = sink_streams(SINK, "centrald-audio");
        return streams.empty() || streams == std::vector<std::string>{"Corked: yes"};
    })) << run_command("pactl list sink-inputs");
    EXPECT_EQ(sim_audio_commands(sim), (std::vector<uint8_t>{10, 1, 8, 2}));
}

}  // namespace
