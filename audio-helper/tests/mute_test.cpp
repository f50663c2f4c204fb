// The mute timer's effect on a sink of the test's own, which the helper
// chooses here and so makes the default sink. Other tests' helpers mute
// and unmute the run's shared sink on their own timers.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "client.h"
#include "helper_process.h"
#include "test_media.h"

namespace {

const int START_MS = 15000;
const int EXIT_MS = 10000;
const auto MUTE_DELAY = std::chrono::milliseconds(1500);

// What pactl prints for `args`; empty on failure.
std::string pactl(const std::string &args)
{
    return run_command("pactl " + args + " 2>/dev/null");
}

class MuteTimer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (getenv("PULSE_SERVER") == nullptr)
            GTEST_SKIP() << "needs the private PulseAudio server that scripts/test.sh starts (PULSE_SERVER)";
        const std::string module = pactl("load-module module-null-sink sink_name=" + sink);
        ASSERT_FALSE(module.empty());
        sink_module = std::stoi(module);
        ASSERT_EQ(helper_setup(&helper, true), 1);
    }
    void TearDown() override
    {
        helper_teardown(&helper);
        if (sink_module >= 0)
            pactl("unload-module " + std::to_string(sink_module));
    }

    // "yes" or "no" from the sink, empty on failure.
    std::string muted()
    {
        const std::string text = pactl("get-sink-mute " + sink);
        return text.find("yes") != std::string::npos ? "yes" : text.find("no") != std::string::npos ? "no" : "";
    }

    const std::string sink = "mute_out_" + std::to_string(getpid());
    int sink_module = -1;
    HelperProcess helper;
};

TEST_F(MuteTimer, SourceOffMutesTheSinkAfterTheFadeUnlessAnAnnouncementIsActive)
{
    for (bool voice : {false, true}) {
        // Muted before an announcement, which the helper opens at once.
        ASSERT_EQ(pactl("set-sink-mute " + sink + (voice ? " 1" : " 0")), "");
        ASSERT_EQ(muted(), voice ? "yes" : "no");
        ASSERT_EQ(sim_set_bool(helper.sim, SV_VOICE_ACTIVE, voice, 0), 1);
        sim_journal_clear(helper.sim);
        // The timer starts after this: a mute seen sooner than its delay
        // from here came without it.
        const auto spawned = std::chrono::steady_clock::now();
        ASSERT_EQ(helper_spawn(&helper, {{"VYR_AUDIOOUT", sink}}), 1);
        ASSERT_TRUE(helper_wait_serving(&helper, START_MS)) << helper_log(&helper);
        ASSERT_TRUE(helper_wait_log(&helper, "selected audio output " + sink, EXIT_MS)) << helper_log(&helper);
        int connection = helper_connect(&helper);
        ASSERT_GE(connection, 0);
        ASSERT_EQ(sim_journal_wait(helper.sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, 1, EXIT_MS), 1);
        const std::string wanted = voice ? "no" : "yes";
        std::string seen;
        EXPECT_TRUE(eventually(START_MS, [&]() { return (seen = muted()) == wanted; }))
            << "voice " << voice << ": " << seen;
        if (voice) {
            // No timer runs behind an announcement: the sink is still open
            // well after the delay it would have had.
            std::this_thread::sleep_for(MUTE_DELAY + std::chrono::seconds(1));
            EXPECT_EQ(muted(), "no");
        } else {
            EXPECT_GE(std::chrono::steady_clock::now() - spawned, MUTE_DELAY);
        }
        kill(helper.pid, SIGTERM);
        EXPECT_EQ(helper_wait_exit(&helper, EXIT_MS), 1);
        close(connection);
    }
}

}  // namespace
