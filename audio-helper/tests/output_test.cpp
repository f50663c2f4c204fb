// Volume, codec mixer and PulseAudio output against the daemon stand-in, a
// null sink of the test run's PulseAudio server and the codec stand-in.
#include <gtest/gtest.h>

#include <pulse/volume.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <syslog.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "audio_source.h"
#include "client.h"
#include "gstplay.h"
#include "mixer.h"
#include "output_bed.h"
#include "pulse_output.h"
#include "studio.h"
#include "volume.h"

// The one bed shared by BedEnvironment and every fixture of the executable; TearDown takes a null
// bed.sim to mean that SetUp started nothing.
OutputBed bed;

namespace {

// The two control names under which codec_values reports the codec's studio volumes, as
// "left,right" strings.
const std::string BYPASS = "HP PGA Bypass Playback Volume";
const std::string GAIN = "PGA Capture Volume";
typedef std::map<std::string, std::string> Values;

// run_command returns pactl's output with its trailing newline, so the sink name is compared with
// one appended.
bool sink_is_default(const OutputBed *b)
{
    return run_command("pactl get-default-sink") == b->sink + "\n";
}

// One bed for every test of the executable: the client library, the mixer
// and the PulseAudio connection are process-wide.
class BedEnvironment : public ::testing::Environment {
public:
    // Without PULSE_SERVER the bed is never started. The order matters: the bed first, then the
    // current default sink is read, so TearDown can restore it, and only then the mixer and the
    // PulseAudio output are opened.
    void SetUp() override
    {
        if (getenv("PULSE_SERVER") == nullptr)
            return;
        // A socket left at /run/pulse/native by anything else on the machine
        // must not take the place of the test run's server: an empty
        // /run/pulse for this process alone (before any thread exists).
        if (unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) {
            mkdir("/run/pulse", 0755);
            mount("tmpfs", "/run/pulse", "tmpfs", 0, nullptr);
        }
        ASSERT_EQ(output_bed_start(&bed, true), 1);
        previous_default = run_command("pactl get-default-sink");
        mixer_open(bed.sink.c_str());
        ASSERT_EQ(pulse_open(bed.sink.c_str()), 1);
        // Waits up to WAIT_MS until pactl reports the bed's sink as the default, so every test can
        // start from that.
        ASSERT_TRUE(wait_for(WAIT_MS, sink_is_default, &bed));
        studio_set_pulse_period(20000);
    }
    // Undoes SetUp in reverse: output, mixer and client connection first, then the old default
    // sink is restored, and the bed is stopped last.
    void TearDown() override
    {
        if (bed.sim == nullptr)
            return;
        pulse_release();
        mixer_close();
        client_close();
        // Empty when pactl printed nothing, and then there is no default to restore.
        if (!previous_default.empty())
            run_command("pactl set-default-sink " + previous_default);
        output_bed_stop(&bed);
        // The empty mount point stays: removing it would detach the private
        // /run/pulse of every other process that uses one.
        umount("/run/pulse");
    }

private:
    std::string previous_default;
};

// Registered during static initialisation, so gtest runs it before the first test; gtest takes
// ownership of the object.
const auto *environment = ::testing::AddGlobalTestEnvironment(new BedEnvironment);

class AudioOutput : public OutputTest {
protected:
    // Every test starts with the five per-source gain adjustments at 0, no announcement and an
    // unmuted sink, so only the gains a test sets itself count.
    void SetUp() override
    {
        OutputTest::SetUp();
        if (IsSkipped())
            return;
        for (uint16_t id : {SV_VOICE_VOLUME_ADJ, SV_STUDIO_VOLUME_ADJ, SV_WEBRADIO_VOLUME_ADJ, SV_MP3_VOLUME_ADJ,
                            SV_BLUETOOTH_VOLUME_ADJ})
            sim_set_float(bed.sim, id, 0, 0);
        sim_set_bool(bed.sim, SV_VOICE_ACTIVE, false, 0);
        sink_set_mute(0);
    }

    // Puts the codec's studio volumes away from what a test sets, so that
    // every value set shows in the record, which starts empty.
    static void preset_codec(void)
    {
        mixer_set_volume_db("HP PGA Bypass", -30);
        mixer_set_volume_db("PGA", 30);
        // Cleared after the two presets so their own writes never show in a test's expectations.
        codec_record_clear(&bed);
    }

    // The raw sink volume must equal pa_sw_volume_from_dB(db) exactly, so a level that only rounds
    // near it fails.
    static void expect_sink(double db, int muted, const std::string &what)
    {
        EXPECT_EQ(sink_volume(&bed), static_cast<long>(pa_sw_volume_from_dB(db))) << what;
        EXPECT_EQ(sink_muted(&bed), muted) << what;
    }
};

// Levels 0 to 10 follow the table. Anything above 10, such as 11 or 200, gives the 0 dB of level
// 10, and level 0 gives -200 dB.
TEST(VolumeTable, LevelsGiveTheirGains)
{
    const struct {
        uint32_t level;
        double db;
    } cases[] = {{0, -200}, {1, -60}, {2, -40}, {3, -30}, {4, -20}, {5, -15},
                 {6, -10},  {7, -8},  {8, -6},  {9, -3},  {10, 0}, {11, 0}, {200, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(volume_level_db(c.level), c.db) << "level " << c.level;
}

// The first case shows that the scan stops at the first analog port: hdmi-output-0 at index 0 is
// logged as passed over, analog-output-speaker at index 1 is chosen, and headphones after it is
// not logged. A named sink without ports is taken with port -1, and any other sink without ports
// is skipped silently.
TEST(SinkChoice, FirstAnalogPortOfTheNamedSinkOrANamedSinkWithoutPorts)
{
    const std::string codec = "alsa_output.platform-sound-codec.stereo";
    struct Case {
        std::string sink;
        std::vector<const char *> ports;
        int chosen;
        int port;
        std::vector<std::string> passed_over;  // ports logged as not used
    };
    const Case cases[] = {
        {codec, {"hdmi-output-0", "analog-output-speaker", "analog-output-headphones"}, 1, 1, {"hdmi-output-0"}},
        {codec, {"analog-output"}, 1, 0, {}},
        {codec, {"hdmi-output-0", "iec958-stereo-output"}, 0, -1, {"hdmi-output-0", "iec958-stereo-output"}},
        {"alsa_output.usb-headset", {"analog-output"}, 0, -1, {"analog-output"}},
        // The null sink of the test server: no ports at all.
        {"codec_out_platform-sound-codec", {}, 1, -1, {}},
        {"cabin_out", {}, 0, -1, {}},
    };
    // LOG_PERROR copies each syslog message to stderr, prefixed with this ident, which is what
    // CaptureStderr collects and the expected lines spell out.
    openlog("audio_output_test", LOG_PERROR, LOG_USER);
    for (const Case &c : cases) {
        int port = -1;
        testing::internal::CaptureStderr();
        int chosen = sink_choose(c.sink.c_str(), c.ports.data(), static_cast<uint32_t>(c.ports.size()),
                                 "platform-sound-codec", &port);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(chosen, c.chosen) << c.sink;
        // The port is only checked when a sink is chosen.
        if (c.chosen == 1) {
            EXPECT_EQ(port, c.port) << c.sink;
        }
        std::string expected;
        for (const std::string &p : c.passed_over)
            expected += "audio_output_test: Not using pulse audio sink " + c.sink + ", port " + p + "\n";
        EXPECT_EQ(log, expected) << c.sink;
    }
}

TEST_F(AudioOutput, ChoosesTheSinkNamedByTheOutputAndMutesIt)
{
    EXPECT_EQ(run_command("pactl get-default-sink"), bed.sink + "\n");
    sink_set_mute(1);
    EXPECT_EQ(sink_muted(&bed), 1);
    sink_set_mute(0);
    EXPECT_EQ(sink_muted(&bed), 0);
}

// The expected sink levels show each adjustment counted twice: MP3 0 + 2 x 1.5 = 3 dB, Bluetooth
// -8 + 2 x (-1) = -10 dB, and web radio -6 + 2 x 2 = -2 dB. The studio path leaves the sink muted
// and writes the studio adjustment of 6 as 12,12 to PGA.
TEST_F(AudioOutput, OutputLevelPerSourceAndMode)
{
    struct Case {
        const char *what;
        uint32_t source;
        uint32_t mode;
        double db;
        bool voice;
        double sink_db;  // NAN: the sink is muted and keeps its volume
        Values codec;
    };
    const Case cases[] = {
        {"level 0 mutes whatever the source", SOURCE_MP3 | SOURCE_MUSIC, STUDIOMODE_PULSE, -200, false, NAN,
         {{BYPASS, "0,0"}, {GAIN, "0,0"}}},
        {"MP3 gain doubled", SOURCE_MP3 | SOURCE_MUSIC, STUDIOMODE_PULSE, 0, false, 3, {}},
        {"no source gain during an announcement", SOURCE_MP3 | SOURCE_MUSIC, STUDIOMODE_PULSE, 0, true, 0, {}},
        {"Bluetooth gain doubled", SOURCE_BLUETOOTH, STUDIOMODE_PULSE, -8, false, -10, {}},
        {"web radio gain doubled", SOURCE_STUDIO, STUDIOMODE_WEBRADIO, -6, false, -2, {}},
        {"no source", 0, STUDIOMODE_PULSE, -20, false, -20, {}},
        {"studio line-in on the codec path", SOURCE_STUDIO, STUDIOMODE_BCD, -8, false, NAN,
         {{GAIN, "12,12"}, {BYPASS, "102,102"}}},
        {"studio line-in in pulse mode", SOURCE_STUDIO, STUDIOMODE_PULSE, -3, false, NAN,
         {{GAIN, "12,12"}, {BYPASS, "112,112"}}},
    };
    sim_set_float(bed.sim, SV_MP3_VOLUME_ADJ, 1.5f, 0);
    sim_set_float(bed.sim, SV_BLUETOOTH_VOLUME_ADJ, -1, 0);
    sim_set_float(bed.sim, SV_WEBRADIO_VOLUME_ADJ, 2, 0);
    sim_set_float(bed.sim, SV_STUDIO_VOLUME_ADJ, 6, 0);
    for (const Case &c : cases) {
        // Each case starts from a sink at -30 dB, unmuted, so a muted sink that still reads -30
        // shows that its volume was left alone.
        sink_set_volume_db(-30);
        sink_set_mute(0);
        preset_codec();
        sim_set_bool(bed.sim, SV_VOICE_ACTIVE, c.voice, 0);
        output_set_volume_level(c.source, c.mode, c.db);
        if (std::isnan(c.sink_db))
            expect_sink(-30, 1, c.what);
        else
            expect_sink(c.sink_db, 0, c.what);
        EXPECT_EQ(codec_values(&bed), c.codec) << c.what;
    }
}

// From a last level of 4, level 7 pulses output 2 with two SET_BOOL writes. Repeating 7 pulses
// nothing, because it equals the last level. Going down to 2 pulses output 3, and each step still
// writes the codec's bypass volume.
TEST_F(AudioOutput, StudioPulseModeStepsTheVolumeOncePerCommand)
{
    struct Step {
        uint32_t level;
        int output;  // output pulsed, 0 for none
        const char *bypass;
    };
    const Step steps[] = {{7, SV_STUDIO_OUTPUT_2, "102,102"}, {7, 0, "102,102"}, {2, SV_STUDIO_OUTPUT_3, "38,38"}};
    volume_set_last_level(4);
    for (const Step &s : steps) {
        preset_codec();
        sim_journal_clear(bed.sim);
        sim_set_int(bed.sim, SV_AUDIO_VOLUME_LEVEL, s.level, 0);
        apply_volume(SOURCE_STUDIO, STUDIOMODE_PULSE);
        EXPECT_EQ(volume_last_level(), s.level);
        EXPECT_EQ(codec_values(&bed)[BYPASS], s.bypass) << "level " << s.level;
        if (s.output != 0) {
            // The pulse is waited for; the count check that follows then also proves that no other
            // SET_BOOL was written.
            ASSERT_EQ(sim_journal_wait(bed.sim, IPC_CMD_SET_BOOL, s.output, 2, WAIT_MS), 1);
        }
        int expected = s.output != 0 ? 2 : 0;
        EXPECT_EQ(sim_journal_count(bed.sim, IPC_CMD_SET_BOOL), expected) << "level " << s.level;
    }
}

// While the announcement is active, neither the sink nor the last level moves. Once it is over,
// level 9 applies its -3 dB, with the MP3 adjustment at 0 from SetUp.
TEST_F(AudioOutput, VolumeWaitsWhileAnAnnouncementIsActive)
{
    sim_set_int(bed.sim, SV_AUDIO_VOLUME_LEVEL, 9, 0);
    volume_set_last_level(2);
    sink_set_volume_db(-30);
    sim_set_bool(bed.sim, SV_VOICE_ACTIVE, true, 0);
    apply_volume(SOURCE_MP3, STUDIOMODE_PULSE);
    expect_sink(-30, 0, "announcement active");
    EXPECT_EQ(volume_last_level(), 2u);

    sim_set_bool(bed.sim, SV_VOICE_ACTIVE, false, 0);
    apply_volume(SOURCE_MP3, STUDIOMODE_PULSE);
    expect_sink(-3, 0, "announcement over");
    EXPECT_EQ(volume_last_level(), 9u);
}

// Level 8 is -6 dB. With the voice adjustment of 4 the announcement plays at -2 dB, whatever the
// source, and the MP3 gain of 1 is left out.
TEST_F(AudioOutput, VoiceAnnouncementLevel)
{
    sim_set_int(bed.sim, SV_AUDIO_VOLUME_LEVEL, 8, 0);
    sim_set_float(bed.sim, SV_VOICE_VOLUME_ADJ, 4, 0);
    sim_set_float(bed.sim, SV_MP3_VOLUME_ADJ, 1, 0);
    sim_set_float(bed.sim, SV_STUDIO_VOLUME_ADJ, 6, 0);

    // Studio line-in: silenced on the codec, the sink carries the announcement.
    sim_set_int(bed.sim, SV_AUDIO_SOURCE, SOURCE_STUDIO, 0);
    sim_set_int(bed.sim, SV_BCD_PULSE_SELECT, STUDIOMODE_BCD, 0);
    sim_set_bool(bed.sim, SV_VOICE_ACTIVE, true, 0);
    preset_codec();
    apply_voice_volume(1);
    expect_sink(-2, 0, "studio announcement");
    EXPECT_EQ(codec_values(&bed), (Values{{BYPASS, "0,0"}, {GAIN, "0,0"}}));

    // Announcement over: the studio path is back at its level.
    codec_record_clear(&bed);
    sim_set_bool(bed.sim, SV_VOICE_ACTIVE, false, 0);
    apply_voice_volume(0);
    EXPECT_EQ(sink_muted(&bed), 1);
    EXPECT_EQ(codec_values(&bed), (Values{{GAIN, "12,12"}, {BYPASS, "106,106"}}));

    // Music files: the announcement's level without the MP3 gain.
    sim_set_int(bed.sim, SV_AUDIO_SOURCE, SOURCE_MP3 | SOURCE_RELAX, 0);
    sim_set_bool(bed.sim, SV_VOICE_ACTIVE, true, 0);
    apply_voice_volume(1);
    expect_sink(-2, 0, "music announcement");
    sim_set_bool(bed.sim, SV_VOICE_ACTIVE, false, 0);
    apply_voice_volume(0);
    // Back to music, the MP3 adjustment counts again: -6 + 2 x 1 = -4 dB.
    expect_sink(-4, 0, "music after the announcement");
}

// Enabling writes the four capture and bypass switches as 1 in this order, and disabling writes
// them as 0 in the same order.
TEST_F(AudioOutput, StudioRoutingSwitchesInOrder)
{
    studio_enable();
    studio_disable();
    const char *const switches[] = {"Left PGA Mixer Line2L Capture Switch", "Right PGA Mixer Line2R Capture Switch",
                                    "Left HP Mixer PGAL Bypass Playback Switch",
                                    "Right HP Mixer PGAR Bypass Playback Switch"};
    std::vector<std::string> expected;
    for (const char *value : {"=1", "=0"})
        for (const char *name : switches)
            expected.push_back(std::string(name) + value);
    EXPECT_EQ(codec_record(&bed), expected);
}

TEST_F(AudioOutput, VolumeWithoutADbRangeFollowsTheRawScale)
{
    mixer_open(bed.raw_card.c_str());
    mixer_set_volume_db("HP PGA Bypass", -8);
    mixer_set_volume_db("PGA", 0);
    // An element the card lacks adds nothing to the record.
    mixer_set_volume_db("No Such Element", 0);
    mixer_open(bed.sink.c_str());
    // 10^(-8/10) x 118 = 18.7; 10^0 x 119.
    EXPECT_EQ(codec_values(&bed), (Values{{BYPASS, "19,19"}, {GAIN, "119,119"}}));
}

}  // namespace
