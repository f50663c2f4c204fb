// The mute timer's effect on the test server's sink, which the helper
// chooses here and so makes the default sink.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "client.h"
#include "helper_process.h"

namespace {

const int START_MS = 15000;
const int EXIT_MS = 10000;

class MuteTimer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (getenv("PULSE_SERVER") == nullptr)
            GTEST_SKIP() << "needs the private PulseAudio server that scripts/test.sh starts (PULSE_SERVER)";
        ASSERT_EQ(helper_setup(&helper, true), 1);
    }
    void TearDown() override { helper_teardown(&helper); }

    HelperProcess helper;
};

// "yes" or "no" from the test server's sink, empty on failure.
std::string test_sink_muted()
{
    FILE *pipe = popen("pactl get-sink-mute cabin_out 2>/dev/null", "r");
    if (pipe == nullptr)
        return "";
    char line[64] = {};
    bool read = fgets(line, sizeof(line), pipe) != nullptr;
    pclose(pipe);
    std::string text = read ? line : "";
    return text.find("yes") != std::string::npos ? "yes" : text.find("no") != std::string::npos ? "no" : "";
}

TEST_F(MuteTimer, SourceOffMutesTheSinkAfterTheFadeUnlessAnAnnouncementIsActive)
{
    for (bool voice : {false, true}) {
        ASSERT_EQ(system("pactl set-sink-mute cabin_out 0"), 0);
        ASSERT_EQ(sim_set_bool(helper.sim, SV_VOICE_ACTIVE, voice, 0), 1);
        sim_journal_clear(helper.sim);
        ASSERT_EQ(helper_spawn(&helper, {{"VYR_AUDIOOUT", "cabin_out"}}), 1);
        ASSERT_TRUE(helper_wait_serving(&helper, START_MS)) << helper_log(&helper);
        ASSERT_TRUE(helper_wait_log(&helper, "selected audio output cabin_out", EXIT_MS)) << helper_log(&helper);
        int connection = helper_connect(&helper);
        ASSERT_GE(connection, 0);
        ASSERT_EQ(sim_journal_wait(helper.sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, 1, EXIT_MS), 1);
        EXPECT_EQ(test_sink_muted(), "no") << "voice " << voice;
        // The timer runs 1.5 s; an announcement keeps the sink open.
        usleep(2500000);
        EXPECT_EQ(test_sink_muted(), voice ? "no" : "yes") << "voice " << voice;
        kill(helper.pid, SIGTERM);
        EXPECT_EQ(helper_wait_exit(&helper, EXIT_MS), 1);
        close(connection);
    }
}

}  // namespace
