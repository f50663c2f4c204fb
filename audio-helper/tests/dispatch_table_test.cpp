// Every row of the command table, run in the test process on the real
// output code (the stand-in, the bed's sink, the codec stand-in), each
// checked for its whole effect: playback commands, sink mute and volume,
// codec routing and volumes, studio outputs and the daemon writes.
#include <gtest/gtest.h>

#include <syslog.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client.h"
#include "dispatch.h"
#include "effect_probe.h"
#include "music_pattern.h"
#include "mute_timer.h"
#include "output_bed.h"
#include "playlist.h"
#include "studio.h"
#include "volume.h"
#include "webradio_record.h"

void track_end_notify(void) {}

namespace {

typedef std::vector<std::string> Effects;

Effects operator+(Effects a, const Effects &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The settings every row starts from: level 5 (-15 dB); source gains
// 2 x 0.5 dB web radio, 2 x 1.5 dB music files, 2 x -1 dB Bluetooth; studio
// input gain 2 dB; voice announcements 3 dB above the level; studio channel
// 2 of 4; two web-radio stations; Bluetooth playing "BT Titel"; video
// standby level 7.
const uint32_t LEVEL = 5;

const Effects STUDIO_ENABLE = {"codec Left PGA Mixer Line2L 1", "codec Right PGA Mixer Line2R 1",
                               "codec Left HP Mixer PGAL Bypass 1", "codec Right HP Mixer PGAR Bypass 1"};
const Effects STUDIO_DISABLE = {"codec Left PGA Mixer Line2L 0", "codec Right PGA Mixer Line2R 0",
                                "codec Left HP Mixer PGAL Bypass 0", "codec Right HP Mixer PGAR Bypass 0"};

// The level on the output for a source (no announcement): the studio
// line-in through the codec with the sink muted, anything else on the sink
// with the source's gain.
const Effects LEVEL_STUDIO_LINE = {"mute 1", "codec PGA 2 dB", "codec HP PGA Bypass -15 dB"};
const Effects LEVEL_WEBRADIO = {"mute 0", "sink -14.0 dB"};
const Effects LEVEL_MP3 = {"mute 0", "sink -12.0 dB"};
const Effects LEVEL_BLUETOOTH = {"mute 0", "sink -17.0 dB"};
// Voice announcement over the studio line-in: studio silenced, the sink
// carries the announcement; over any other source the stream is lowered.
const Effects VOICE_OVER_STUDIO = {"codec HP PGA Bypass -200 dB", "codec PGA 0 dB", "mute 0", "sink -12.0 dB"};
const Effects VOICE_OVER_STREAM = {"gst volume 0.2", "mute 0", "sink -12.0 dB"};
// Announcement off: the level again, the stream back at full volume.
const Effects FULL_STREAM = {"gst volume 1"};

const Effects OFF_START = {"!265", "169=0"};
const Effects OFF_END = {"177=", "gst fadestop"};

struct Row {
    uint32_t source;
    uint32_t mode;
    bool voice;
    uint8_t code;
    Effects effects;
    const char *log;  // a line the row logs, or null
    uint32_t last_level = LEVEL;
    uint32_t channel = 2;  // studio channel index
};

class DispatchTable : public OutputTest {
protected:
    void SetUp() override
    {
        OutputTest::SetUp();
        if (IsSkipped())
            return;
        openlog("audio_output_test", LOG_PERROR, LOG_USER);
        studio_set_pulse_period(1000);
        ASSERT_EQ(music_pattern_compile(), 1);
        relax_dir = bed.dir + "/relax";
        std::filesystem::create_directories(relax_dir);
        for (const char *name : {"r0.mp3", "r1.mp3", "r2.mp3"})
            std::ofstream(relax_dir + "/" + name) << "not really music";
        const char *stations[] = {"Radio Eins;http://eins.example/live", "Radio Zwei;http://zwei.example/live"};
        size_t lengths[] = {strlen(stations[0]), strlen(stations[1])};
        std::vector<uint8_t> records(WEBRADIO_BUFFER_SIZE);
        size_t length = 0;
        ASSERT_EQ(webradio_records_encode(stations, lengths, 2, records.data(), records.size(), &length), 1);
        records.resize(length);
        ASSERT_EQ(sim_set_buffer(bed.sim, SV_WEBRADIO_INFO, records, 0), 1);
    }
    void TearDown() override
    {
        if (bed.sim == nullptr)
            return;
        studio_wait_pulse();
        mute_timer_close();
        playlists_free();
        music_pattern_free();
    }

    // The state every row starts from: the music list from the user
    // playlist, the relax list scanned.
    void prepare(const Row &row)
    {
        const std::pair<uint16_t, float> floats[] = {{SV_WEBRADIO_VOLUME_ADJ, 0.5f}, {SV_MP3_VOLUME_ADJ, 1.5f},
                                                     {SV_BLUETOOTH_VOLUME_ADJ, -1.0f}, {SV_STUDIO_VOLUME_ADJ, 2.0f},
                                                     {SV_VOICE_VOLUME_ADJ, 3.0f}};
        for (const auto &f : floats)
            ASSERT_EQ(sim_set_float(bed.sim, f.first, f.second, 0), 1);
        const std::pair<uint16_t, uint32_t> ints[] = {
            {SV_AUDIO_SOURCE, row.source}, {SV_BCD_PULSE_SELECT, row.mode}, {SV_AUDIO_VOLUME_LEVEL, LEVEL},
            {SV_STUDIO_CHANNEL_COUNT, 4},  {SV_STUDIO_CHANNEL, row.channel}, {SV_VIDEO_STANDBY_VOLUME, 7}};
        for (const auto &i : ints)
            ASSERT_EQ(sim_set_int(bed.sim, i.first, i.second, 0), 1);
        ASSERT_EQ(sim_set_bool(bed.sim, SV_VOICE_ACTIVE, row.voice, 0), 1);
        ASSERT_EQ(sim_set_bool(bed.sim, SV_BLUETOOTH_PLAYING, true, 0), 1);
        ASSERT_EQ(sim_set_string(bed.sim, SV_BLUETOOTH_TRACK, "BT Titel", 0), 1);
        std::string music = "m0.mp3:m1.mp3:m2.mp3";
        ASSERT_EQ(sim_set_buffer(bed.sim, SV_PLAYLIST_MUSIC, std::vector<uint8_t>(music.begin(), music.end()), 0), 1);
        ASSERT_EQ(sim_set_buffer(bed.sim, SV_PLAYLIST_RELAX, {}, 0), 1);
        playlists_reload();
        playlist_scan_directory(relax_dir.c_str(), PLAYLIST_RELAX);
        volume_set_last_level(row.last_level);
        mute_timer_close();
    }

    void expect_row(const Row &row)
    {
        std::string label = "source " + std::to_string(row.source) + " mode " + std::to_string(row.mode) +
                            (row.voice ? " voice" : "") + " code " + std::to_string(row.code);
        prepare(row);
        testing::internal::CaptureStderr();
        effect_probe_start(bed.sim);
        audio_dispatch_command(row.code);
        studio_wait_pulse();  // the outputs of a pulse are part of the row
        Effects seen = effect_probe_stop();
        std::string log = testing::internal::GetCapturedStderr();
        // A pulse plays on a thread of its own: its outputs are in order
        // among themselves, not among the rest.
        EXPECT_EQ(select(seen, false), select(row.effects, false)) << label;
        EXPECT_EQ(select(seen, true), select(row.effects, true)) << label;
        if (row.log != nullptr) {
            EXPECT_NE(log.find(row.log), std::string::npos) << label << "\n" << log;
        }
    }

    static bool is_output(const std::string &effect)
    {
        for (const char *id : {"29=", "30=", "31=", "32="}) {
            if (effect.rfind(id, 0) == 0)
                return true;
        }
        return false;
    }
    // The studio outputs among the effects, or everything else.
    static Effects select(const Effects &all, bool studio_outputs)
    {
        Effects some;
        for (const std::string &e : all) {
            if (is_output(e) == studio_outputs)
                some.push_back(e);
        }
        return some;
    }

    std::string relax_dir;
};

TEST_F(DispatchTable, CommandsOfAnySource)
{
    const Row rows[] = {
        {18, 0, false, 8, LEVEL_MP3, nullptr},
        // Studio line-in in pulse mode, level 4 before: one volume-up pulse.
        {1, 0, false, 8, Effects{"30=1", "30=0"} + LEVEL_STUDIO_LINE, nullptr, 4},
        {1, 1, false, 8, LEVEL_STUDIO_LINE, nullptr},
        // Only the scanned relax list is shuffled again; the user music list stays.
        {18, 0, false, 11, {"shuffle 1"}, nullptr},
        {1, 0, false, 13, STUDIO_DISABLE + Effects{"gst stop", "167=7"}, nullptr},
        {18, 0, true, 15, VOICE_OVER_STREAM, nullptr},
        {1, 1, true, 15, VOICE_OVER_STUDIO, nullptr},
        {18, 0, false, 16, LEVEL_MP3 + FULL_STREAM, nullptr},
        {0, 1, false, 17, Effects{"gst stop"} + STUDIO_ENABLE + LEVEL_STUDIO_LINE, "audio studio music test requested"},
        {18, 0, false, 19, {"reload"}, nullptr},
    };
    for (const Row &row : rows)
        expect_row(row);
}

TEST_F(DispatchTable, StudioLineInPulseAndBcdModes)
{
    // First the player stops and the sink is muted unless an announcement runs.
    const Effects START = {"gst stop", "mute 1"};
    const Effects START_VOICE = {"gst stop", "mute 0"};
    // Channel 3 of 4 (index 2) re-asserted: in BCD mode its bit 1 on outputs 1 and 3.
    const Effects BCD_CHANNEL_2 = {"178=2", "29=0", "30=0", "31=0", "32=0", "29=1", "31=1", "177=Kanal 3"};
    const Effects PLAY_BCD = BCD_CHANNEL_2 + LEVEL_STUDIO_LINE + FULL_STREAM + STUDIO_ENABLE + LEVEL_STUDIO_LINE +
                             Effects{"169=1"};
    const Row rows[] = {
        {1, 1, false, 1, START + PLAY_BCD, nullptr},
        {1, 1, false, 10, START + PLAY_BCD, nullptr},
        // Pulse mode: no pulse for the same channel; the announcement
        // keeps its level, so the studio's own level is not applied.
        {1, 0, true, 1,
         START_VOICE + Effects{"178=2", "177=Kanal 3"} + VOICE_OVER_STUDIO + STUDIO_ENABLE + Effects{"169=1"}, nullptr},
        {1, 0, false, 2, START + Effects{"169=0"} + STUDIO_DISABLE, nullptr},
        {1, 1, false, 5, START + Effects{"169=0"} + STUDIO_DISABLE, nullptr},
        {1, 0, false, 3, START + Effects{"178=3", "29=1", "30=1", "30=0", "29=0", "177=Kanal 4"}, nullptr},
        {1, 0, false, 4, START + Effects{"178=1", "29=1", "31=1", "31=0", "29=0", "177=Kanal 2"}, nullptr},
        {1, 1, false, 3, START + Effects{"178=3", "29=0", "30=0", "31=0", "32=0", "29=1", "30=1", "29=1", "31=1",
                                         "177=Kanal 4"}, nullptr},
        {1, 1, false, 4, START + Effects{"178=1", "29=0", "30=0", "31=0", "32=0", "29=1", "30=1", "177=Kanal 2"},
         nullptr},
        {1, 0, false, 18, START, nullptr},
        {1, 0, false, 9, START, "unknown audio ipc command for studio mode: 09"},
        {1, 3, false, 1, {}, "Unknown studio mode 3"},
    };
    for (const Row &row : rows)
        expect_row(row);
}

TEST_F(DispatchTable, StudioWebRadioMode)
{
    // Channel index 2 of 4 has no station (two records): nothing is played.
    const Effects VOICE_OFF = LEVEL_WEBRADIO + FULL_STREAM;
    const Effects EINS = {"gst stream http://eins.example/live"};
    const Effects ZWEI = {"gst stream http://zwei.example/live"};
    const Row rows[] = {
        {1, 2, false, 1, STUDIO_DISABLE + Effects{"mute 0"} + VOICE_OFF + Effects{"178=2", "169=1"}, nullptr},
        // The first station from channel index 0.
        {1, 2, false, 1,
         STUDIO_DISABLE + Effects{"mute 0"} + VOICE_OFF + Effects{"178=0", "177=Radio Eins"} + EINS + Effects{"169=1"},
         nullptr, LEVEL, 0},
        {1, 2, false, 10,
         STUDIO_DISABLE + Effects{"gst fadestop", "mute 1"} + VOICE_OFF + Effects{"178=2", "169=1"}, nullptr},
        {1, 2, true, 10,
         STUDIO_DISABLE + Effects{"gst fadestop", "mute 0"} + VOICE_OVER_STREAM + Effects{"178=2", "169=1"},
         nullptr},
        // Index 2 + 1 = 3, no station; index 2 - 1 = 1, the second station.
        {1, 2, false, 3, STUDIO_DISABLE + Effects{"gst fadestop", "mute 0"} + VOICE_OFF + Effects{"178=3"}, nullptr},
        {1, 2, false, 4,
         STUDIO_DISABLE + Effects{"gst fadestop", "mute 0"} + VOICE_OFF + Effects{"178=1", "177=Radio Zwei"} + ZWEI,
         nullptr},
        {1, 2, false, 2, STUDIO_DISABLE + Effects{"mute 1", "gst pause", "169=0"}, nullptr},
        {1, 2, true, 5, STUDIO_DISABLE + Effects{"mute 0", "gst stop", "169=0"}, nullptr},
        {1, 2, false, 18, STUDIO_DISABLE + Effects{"gst equalizer"}, nullptr},
        {1, 2, false, 9, STUDIO_DISABLE, nullptr},
    };
    for (const Row &row : rows)
        expect_row(row);
}

TEST_F(DispatchTable, MusicFiles)
{
    const std::string MUSIC = "/audio/user/m";
    const Effects VOICE_OFF = LEVEL_MP3 + FULL_STREAM;
    const Row rows[] = {
        {18, 0, false, 1, STUDIO_DISABLE + Effects{"mute 0"} + VOICE_OFF + LEVEL_MP3 +
                              Effects{"gst file " + MUSIC + "0.mp3 notify"}, nullptr},
        {18, 0, false, 10, STUDIO_DISABLE + Effects{"gst fadestop", "mute 0"} + VOICE_OFF +
                               Effects{"gst file " + MUSIC + "0.mp3 notify"}, nullptr},
        // Next from the first entry, previous wrapping to the last of three.
        {18, 0, false, 3, STUDIO_DISABLE + Effects{"mute 0"} + VOICE_OFF +
                              Effects{"gst stop", "gst file " + MUSIC + "1.mp3 notify"}, nullptr},
        {18, 0, false, 4, STUDIO_DISABLE + Effects{"mute 0"} + VOICE_OFF +
                              Effects{"gst stop", "gst file " + MUSIC + "2.mp3 notify"}, nullptr},
        {18, 0, false, 2, STUDIO_DISABLE + Effects{"mute 1", "gst pause"}, nullptr},
        {18, 0, true, 2, STUDIO_DISABLE + Effects{"mute 0", "gst pause"}, nullptr},
        {18, 0, false, 5, STUDIO_DISABLE + Effects{"mute 1", "gst fadestop"}, nullptr},
        {18, 0, false, 9, STUDIO_DISABLE, nullptr},
        {18, 0, false, 18, STUDIO_DISABLE + Effects{"gst equalizer"}, nullptr},
        {18, 0, false, 7, STUDIO_DISABLE, "unknown audio ipc command for mp3 mode: 07"},
        // Without a list selector the music list plays.
        {2, 0, false, 1, STUDIO_DISABLE + Effects{"mute 0"} + VOICE_OFF + LEVEL_MP3 +
                             Effects{"gst file " + MUSIC + "0.mp3 notify"}, "Unknown playlist type 2. Defaulting to music"},
    };
    for (const Row &row : rows)
        expect_row(row);
}

TEST_F(DispatchTable, Bluetooth)
{
    // scripts/pulse.sh provides "bt_in", a source on the Bluetooth bus.
    const Effects STATE = {"169=1", "177=BT Titel"};
    const Row rows[] = {
        {4, 0, false, 1, STUDIO_DISABLE + Effects{"mute 0"} + LEVEL_BLUETOOTH + FULL_STREAM +
                             Effects{"gst bluetooth bt_in", "!264"} + STATE, nullptr},
        {4, 0, false, 10, STUDIO_DISABLE + Effects{"gst fadestop", "mute 0", "gst bluetooth bt_in"} + STATE, nullptr},
        {4, 0, false, 2, STUDIO_DISABLE + Effects{"!265", "mute 1", "gst pause", "169=0"}, nullptr},
        {4, 0, false, 3, STUDIO_DISABLE + Effects{"!262"}, nullptr},
        {4, 0, false, 4, STUDIO_DISABLE + Effects{"!263"}, nullptr},
        {4, 0, true, 5, STUDIO_DISABLE + Effects{"mute 0", "gst stop", "169=0"}, nullptr},
        {4, 0, false, 9, STUDIO_DISABLE + Effects{"177=BT Titel"}, nullptr},
        {4, 0, false, 18, STUDIO_DISABLE + Effects{"gst equalizer"}, nullptr},
        {4, 0, false, 7, STUDIO_DISABLE, nullptr},
    };
    for (const Row &row : rows)
        expect_row(row);
}

TEST_F(DispatchTable, SourceOffAndNoPlayingSource)
{
    const Row rows[] = {
        {0, 0, false, 1, OFF_START + STUDIO_DISABLE + OFF_END + Effects{"mute timer 1.500000001 once"}, nullptr},
        {0, 2, false, 99, OFF_START + STUDIO_DISABLE + OFF_END + Effects{"mute timer 1.500000001 once"}, nullptr},
        {0, 0, true, 3, OFF_START + STUDIO_DISABLE + OFF_END + Effects{"mute 0"}, nullptr},
        {8, 0, false, 1, {}, nullptr},
        {8, 2, false, 3, {}, nullptr},
    };
    for (const Row &row : rows)
        expect_row(row);
}

}  // namespace
