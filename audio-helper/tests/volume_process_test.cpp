// The volume paths of the audio helper as a real process: its commands from
// the command socket, the stand-in's journal, the codec stand-in's record
// and the PulseAudio server as pactl reports it.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <pulse/volume.h>

#include "audio_source.h"
#include "client.h"
#include "helper_process.h"
#include "output_bed.h"
#include "pulse_proxy.h"
#include "dispatch.h"

namespace {

const int START_MS = 15000;
const std::string BYPASS = "HP PGA Bypass Playback Volume";
const std::string GAIN = "PGA Capture Volume";
const char *const SWITCHES[] = {"Left PGA Mixer Line2L Capture Switch", "Right PGA Mixer Line2R Capture Switch",
                                "Left HP Mixer PGAL Bypass Playback Switch",
                                "Right HP Mixer PGAR Bypass Playback Switch"};

// Field `wanted` of the first tab-separated line whose field `key` equals
// value (pactl's short lists); empty when there is none.
std::string field_where(const std::string &text, size_t key, const std::string &value, size_t wanted)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        std::string field;
        while (std::getline(parts, field, '\t'))
            fields.push_back(field);
        if (fields.size() > std::max(key, wanted) && fields[key] == value)
            return fields[wanted];
    }
    return "";
}

class HelperVolume : public OutputTest {
protected:
    void SetUp() override
    {
        OutputTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_EQ(helper_setup(&helper, true), 1);
    }
    void TearDown() override
    {
        if (connection >= 0)
            close(connection);
        helper_teardown(&helper);
    }

    // Starts the helper on the bed's sink and codec, sets the source (start-up
    // wrote its own) and connects; the connection is greeted with a play command.
    void start(uint32_t source)
    {
        ASSERT_EQ(helper_spawn(&helper, {{"VYR_AUDIOOUT", bed.sink}}), 1);
        ASSERT_TRUE(helper_wait_serving(&helper, START_MS)) << helper_log(&helper);
        sim_set_int(helper.sim, SV_AUDIO_SOURCE, source, 0);
        connection = helper_connect(&helper);
        ASSERT_GE(connection, 0);
    }

    void send_command(uint8_t code) { ASSERT_EQ(send(connection, &code, 1, 0), 1); }

    bool switches_are(const char *value)
    {
        std::map<std::string, std::string> values = codec_values(&bed);
        for (const char *name : SWITCHES) {
            if (values[name] != value)
                return false;
        }
        return true;
    }

    HelperProcess helper;
    int connection = -1;
};

TEST_F(HelperVolume, StartUpChoosesTheSinkAndAppliesTheStandbyPreset)
{
    run_command("pactl set-default-sink cabin_out");
    sim_set_int(helper.sim, SV_STANDBY_VOLUME, 3, 0);
    sim_set_int(helper.sim, SV_AUDIO_VOLUME_LEVEL, 9, 0);
    start(0);
    EXPECT_TRUE(eventually(WAIT_MS, [] { return run_command("pactl get-default-sink") == bed.sink + "\n"; }));
    uint32_t level = 0;
    sim_get_int(helper.sim, SV_AUDIO_VOLUME_LEVEL, &level);
    EXPECT_EQ(level, 3u);
    EXPECT_TRUE(helper_wait_log(&helper, "alsa mixer attached to card " + bed.sink, 0)) << helper_log(&helper);
}

TEST_F(HelperVolume, VolumeCommandAppliesTheLevelToTheSinkOrTheStudioPath)
{
    sim_set_float(helper.sim, SV_MP3_VOLUME_ADJ, 1, 0);
    start(SOURCE_MP3 | SOURCE_MUSIC);
    // Start-up wrote the standby preset (0) to the level; the command applies 5.
    sim_set_int(helper.sim, SV_AUDIO_VOLUME_LEVEL, 5, 0);
    send_command(8);
    long expected = static_cast<long>(pa_sw_volume_from_dB(-13));
    EXPECT_TRUE(eventually(WAIT_MS, [&] { return sink_volume(&bed) == expected; })) << helper_log(&helper);
    EXPECT_EQ(sink_muted(&bed), 0);

    sim_set_int(helper.sim, SV_AUDIO_SOURCE, SOURCE_STUDIO, 0);
    sim_set_int(helper.sim, SV_BCD_PULSE_SELECT, STUDIOMODE_BCD, 0);
    sim_set_float(helper.sim, SV_STUDIO_VOLUME_ADJ, 6, 0);
    sim_set_int(helper.sim, SV_AUDIO_VOLUME_LEVEL, 7, 0);
    send_command(8);
    EXPECT_TRUE(eventually(WAIT_MS, [&] { return codec_values(&bed)[BYPASS] == "102,102"; })) << helper_log(&helper);
    EXPECT_EQ(codec_values(&bed)[GAIN], "12,12");
    EXPECT_EQ(sink_muted(&bed), 1);
}

TEST_F(HelperVolume, StandbyVideoSilencesTheStudioAndTakesItsPreset)
{
    sim_set_int(helper.sim, SV_BCD_PULSE_SELECT, STUDIOMODE_BCD, 0);
    sim_set_int(helper.sim, SV_VIDEO_STANDBY_VOLUME, 2, 0);
    start(SOURCE_STUDIO);
    // The greeting play command routes the studio line-in.
    EXPECT_TRUE(eventually(WAIT_MS, [&] { return switches_are("1"); })) << helper_log(&helper);
    send_command(13);
    EXPECT_TRUE(eventually(WAIT_MS, [&] { return switches_are("0"); })) << helper_log(&helper);
    EXPECT_EQ(sim_journal_wait(helper.sim, IPC_CMD_SET_INT, SV_AUDIO_VOLUME_LEVEL, 2, WAIT_MS), 1);
    uint32_t level = 0;
    sim_get_int(helper.sim, SV_AUDIO_VOLUME_LEVEL, &level);
    EXPECT_EQ(level, 2u);
}

TEST_F(HelperVolume, BluetoothSourceRecordsFromTheBluetoothInput)
{
    std::string index = field_where(run_command("pactl list sources short"), 1, "bt_in", 0);
    ASSERT_FALSE(index.empty());
    start(SOURCE_BLUETOOTH);
    // "INDEX\tSOURCE\tCLIENT\t..." per recording stream.
    // One recording stream from that source.
    EXPECT_TRUE(eventually(WAIT_MS, [&] {
        return !field_where(run_command("pactl list source-outputs short"), 1, index, 0).empty();
    })) << helper_log(&helper);
}

}  // namespace

TEST_F(HelperVolume, RequestsAfterTheServerIsLostAreLoggedAsSkipped)
{
    PulseProxy proxy;
    ASSERT_EQ(pulse_proxy_start(&proxy, helper.dir), 1);
    helper.pulse_socket = proxy.path;
    ASSERT_EQ(helper_spawn(&helper, {{"VYR_AUDIOOUT", bed.sink}, {"PULSE_CLIENTCONFIG", proxy.client_conf}}), 1);
    ASSERT_TRUE(helper_wait_serving(&helper, START_MS)) << helper_log(&helper);
    ASSERT_TRUE(helper_wait_log(&helper, "selected audio output " + bed.sink, WAIT_MS)) << helper_log(&helper);
    sim_set_int(helper.sim, SV_AUDIO_SOURCE, SOURCE_MP3, 0);
    sim_set_int(helper.sim, SV_AUDIO_VOLUME_LEVEL, 5, 0);
    pulse_proxy_cut(&proxy);
    connection = helper_connect(&helper);
    ASSERT_GE(connection, 0);
    // The greeting play unmutes the sink and sets its volume; a pause mutes it.
    send_command(AUDIO_CMD_PAUSE);
    for (const char *skipped : {"Skipped mute of the audio output", "Skipped volume of the audio output"})
        EXPECT_TRUE(helper_wait_log(&helper, skipped, WAIT_MS)) << skipped << "\n" << helper_log(&helper);
    send_command(AUDIO_CMD_EXIT);
    EXPECT_EQ(helper_wait_exit(&helper, WAIT_MS), 0) << helper_log(&helper);
}

TEST_F(HelperVolume, ServerLostAsTheContextBecomesReadyEndsWithOneCleanly)
{
    PulseProxy proxy;
    ASSERT_EQ(pulse_proxy_start(&proxy, helper.dir), 1);
    helper.pulse_socket = proxy.path;
    // The helper's own references of its context counted; the sanitizer's
    // runtime then is not the first library, which it accepts when told.
    const char *sanitizer = getenv("ASAN_OPTIONS");
    std::string options = std::string(sanitizer != nullptr ? sanitizer : "") + ":verify_asan_link_order=0";
    ASSERT_EQ(helper_spawn(&helper, {{"VYR_AUDIOOUT", bed.sink}, {"PULSE_CLIENTCONFIG", proxy.client_conf},
                                     {"LD_PRELOAD", CONTEXT_REFS_PATH}, {"ASAN_OPTIONS", options}}),
              1);
    proxy.lose_at_ready = helper.pid;
    EXPECT_EQ(helper_wait_exit(&helper, START_MS), 1) << helper_log(&helper);
    pulse_proxy_cut(&proxy);
    std::string log = helper_log(&helper);
    EXPECT_NE(log.find("pulseaudio context creation failed"), std::string::npos) << log;
    // Released once: no second release of the context.
    EXPECT_EQ(log.find("released once more than referenced"), std::string::npos) << log;
    EXPECT_EQ(log.find("AddressSanitizer"), std::string::npos) << log;
    EXPECT_EQ(log.find("Assertion"), std::string::npos) << log;
}
