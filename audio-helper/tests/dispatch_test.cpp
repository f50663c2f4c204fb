// The helper as a real process: every command over the source and studio
// mode, and playback through it, seen in the stand-in's journal.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "client.h"
#include "dispatch.h"
#include "helper_process.h"
#include "test_media.h"
#include "webradio_record.h"

namespace {

// Milliseconds allowed for the spawned helper to start serving; WAIT_MS bounds every other wait on
// the journal and on exit.
const int START_MS = 15000;
const int WAIT_MS = 10000;
// effects_of stops collecting at the first read of the music playlist buffer, so the commands on
// one connection must be handled in order for this to hold.
const uint8_t RELOAD = AUDIO_CMD_RELOAD_PLAYLISTS;  // its reads mark the end of the command before
// Value of SV_AUDIO_SOURCE that selects music files, the same 18 as in the "Music files" cases of
// the table below.
const uint32_t SOURCE_MP3_MUSIC = 18;

// Each test gets a fresh helper setup, but the process starts only in serve_and_connect, so a test
// can seed sim values first and the helper sees them from its first reads.
class Dispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp only, which is why Playing::SetUp checks IsSkipped before
        // going on.
        if (getenv("PULSE_SERVER") == nullptr)
            GTEST_SKIP() << "needs the private PulseAudio server that scripts/test.sh starts (PULSE_SERVER)";
        ASSERT_EQ(helper_setup(&helper, true), 1);
    }
    void TearDown() override
    {
        // connection stays -1 when a test never connected or its connect failed, so only an open
        // socket is closed, and that happens before the helper is torn down.
        if (connection >= 0)
            close(connection);
        helper_teardown(&helper);
    }

    // A failed ASSERT here returns only from this method; the calling test goes on with connection
    // still -1.
    void serve_and_connect()
    {
        // The sink of scripts/pulse.sh, not a default that other tests move.
        ASSERT_EQ(helper_spawn(&helper, {{"PULSE_SINK", "cabin_out"}}), 1);
        ASSERT_TRUE(helper_wait_serving(&helper, START_MS)) << helper_log(&helper);
        connection = helper_connect(&helper);
        ASSERT_GE(connection, 0);
    }

    void send_commands(const std::vector<uint8_t> &codes)
    {
        // Each code is one byte and all of them go in one send; a short write fails the assertion.
        ASSERT_EQ(send(connection, codes.data(), codes.size(), 0), static_cast<ssize_t>(codes.size()));
    }

    // Writes of the playing state, the title and the level, and actions,
    // as "id=value" and "!id", up to the read that ends the command.
    std::vector<std::string> effects_of(uint8_t code)
    {
        // Clearing the journal first leaves only this command's requests. The code is then sent
        // with RELOAD and the test waits for the playlist read that RELOAD causes; for code 5 with
        // source 4 the result is {"169=0"}.
        sim_journal_clear(helper.sim);
        send_commands({code, RELOAD});
        // If that read never comes within WAIT_MS, the expectation fails but the journal is still
        // scanned, so the report shows whatever effects did arrive.
        EXPECT_EQ(sim_journal_wait(helper.sim, IPC_CMD_GET_BUFFER, SV_PLAYLIST_MUSIC, 1, WAIT_MS), 1);
        std::vector<std::string> effects;
        for (const SimRequest &r : sim_journal(helper.sim)) {
            // Everything at and after the first playlist read belongs to RELOAD and is ignored.
            if (r.command == IPC_CMD_GET_BUFFER && r.id == SV_PLAYLIST_MUSIC)
                break;
            // Only bool, int and string writes to the three ids are kept, along with actions of
            // any id; reads and other ids are dropped, so a case lists just these.
            bool written = r.command == IPC_CMD_SET_BOOL || r.command == IPC_CMD_SET_INT ||
                           r.command == IPC_CMD_SET_STRING;
            if (r.command == IPC_CMD_TRIGGER_ACTION)
                effects.push_back("!" + std::to_string(r.id));
            else if (written && (r.id == SV_AUDIO_PLAYING || r.id == SV_AUDIO_TRACK_NAME ||
                                 r.id == SV_AUDIO_VOLUME_LEVEL))
                effects.push_back(std::to_string(r.id) + "=" + r.value);
        }
        return effects;
    }

    HelperProcess helper;
    int connection = -1;
};

// The search resumes at at + 1, so overlapping matches count: "aa" in "aaa" gives 2.
size_t count_of(const std::string &text, const std::string &line)
{
    size_t count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++count;
    return count;
}

// All cases run in order against one helper process and each sets only source and mode, so any
// other state left by an earlier case carries into the next.
TEST_F(Dispatch, EveryCommandOverSourceAndStudioMode)
{
    struct Case {
        uint32_t source;
        uint32_t mode;
        uint8_t code;
        std::vector<std::string> effects;
        const char *log_line;
    };
    // The off sequence in the order written: action 265, then 169 written as 0, then 177 written
    // empty.
    const std::vector<std::string> OFF = {"!265", "169=0", "177="};
    const std::vector<std::string> NONE;
    // Each case gives the source and mode to set, the command byte, the expected effects in order,
    // and optionally a log line that must appear exactly once more.
    const Case cases[] = {
        // Off: every code that reaches the sources runs the off sequence.
        {0, 0, 1, OFF, nullptr},
        {0, 0, 99, OFF, nullptr},
        // Codes independent of the source never reach it.
        {0, 0, 8, NONE, nullptr},
        {0, 0, 16, NONE, nullptr},
        {0, 0, 13, {"167=7"}, nullptr},
        {1, 0, 17, NONE, "audio studio music test requested"},
        // No source bit that plays anything.
        {8, 0, 1, NONE, nullptr},
        {8, 0, 3, NONE, nullptr},
        // Bluetooth.
        {4, 0, 2, {"!265", "169=0"}, nullptr},
        {4, 0, 3, {"!262"}, nullptr},
        {4, 0, 4, {"!263"}, nullptr},
        {4, 0, 5, {"169=0"}, nullptr},
        {4, 0, 9, {"177=Bluetooth Lied"}, nullptr},
        {4, 0, 7, NONE, nullptr},
        // Studio line-in in pulse and BCD mode.
        {1, 0, 2, {"169=0"}, nullptr},
        {1, 1, 5, {"169=0"}, nullptr},
        {1, 0, 18, NONE, nullptr},
        {1, 0, 9, NONE, "unknown audio ipc command for studio mode: 09"},
        // Web radio.
        {1, 2, 2, {"169=0"}, nullptr},
        {1, 2, 5, {"169=0"}, nullptr},
        {1, 2, 9, NONE, nullptr},
        {1, 3, 1, NONE, "Unknown studio mode 3"},
        // Music files: the playback thread writes the playing state.
        {18, 0, 2, NONE, nullptr},
        {18, 0, 9, NONE, nullptr},
        {18, 0, 7, NONE, "unknown audio ipc command for mp3 mode: 07"},
    };
    // Seeded before spawning: the 7 comes back as "167=7" for code 13, and the title as
    // "177=Bluetooth Lied" for code 9 with source 4.
    ASSERT_EQ(sim_set_int(helper.sim, SV_VIDEO_STANDBY_VOLUME, 7, 0), 1);
    ASSERT_EQ(sim_set_text(helper.sim, SV_BLUETOOTH_TRACK, "Bluetooth Lied", 0), 1);
    serve_and_connect();
    // The greeting play command with the source off.
    ASSERT_EQ(sim_journal_wait(helper.sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, 1, WAIT_MS), 1);
    // The label names the failing case in every message.
    for (const Case &c : cases) {
        std::string label = "source " + std::to_string(c.source) + " mode " + std::to_string(c.mode) + " code " +
                            std::to_string(c.code);
        ASSERT_EQ(sim_set_int(helper.sim, SV_AUDIO_SOURCE, c.source, 0), 1);
        ASSERT_EQ(sim_set_int(helper.sim, SV_BCD_PULSE_SELECT, c.mode, 0), 1);
        // The count is taken before the command, so a line already logged by an earlier case
        // cannot satisfy the check; exactly one new occurrence is wanted.
        size_t logged = c.log_line != nullptr ? count_of(helper_log(&helper), c.log_line) : 0;
        // EXPECT rather than ASSERT, so the remaining cases still run after a mismatch.
        EXPECT_EQ(effects_of(c.code), c.effects) << label;
        if (c.log_line != nullptr) {
            EXPECT_EQ(count_of(helper_log(&helper), c.log_line), logged + 1) << label << "\n" << helper_log(&helper);
        }
    }
}

// Adds playback tests; the helper is spawned only after files, lists and sim values are in place.
class Playing : public Dispatch {
protected:
    void SetUp() override
    {
        Dispatch::SetUp();
        // Without this the base's skip or failed setup would be followed by paths on a helper that
        // was never set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // User list entries resolve under audio/user, as the files the tests create there show.
        helper.audio_dir = helper.dir + "/audio";
        std::filesystem::create_directories(helper.audio_dir + "/user");
    }

    // Every string written as the track name so far, in journal order.
    std::vector<std::string> titles() { return journal_writes(helper.sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME); }

    bool wait_titles(const std::vector<std::string> &wanted) { return wait_in_order(IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, wanted); }
    bool wait_playing(const std::vector<std::string> &wanted) { return wait_in_order(IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, wanted); }

    // Waits until the values wanted were written in this order (others between).
    bool wait_in_order(uint16_t command, uint16_t id, const std::vector<std::string> &wanted)
    {
        // Polls every 20 ms, at most 500 times; only the sleeps are counted, so the real wait can
        // run past WAIT_MS.
        for (int waited = 0; waited < WAIT_MS; waited += 20) {
            std::vector<std::string> seen = journal_writes(helper.sim, command, id);
            size_t next = 0;
            // wanted must appear as a subsequence: for {"0","1","0"}, seen {"0","0","1","1","0"}
            // brings next to 3. An empty wanted returns true at once.
            for (const std::string &title : seen) {
                if (next < wanted.size() && title == wanted[next])
                    ++next;
            }
            if (next == wanted.size())
                return true;
            usleep(20000);
        }
        return false;
    }

    // Standby music from this source: the greeting play command starts it.
    void serve_playing(uint32_t source)
    {
        // Both values must be in the sim before the spawn, since the greeting play command starts
        // playback from this source.
        ASSERT_EQ(sim_set_int(helper.sim, SV_STANDBY_SOURCE, source, 0), 1);
        ASSERT_EQ(sim_set_bool(helper.sim, SV_STANDBY_MUSIC, true, 0), 1);
        serve_and_connect();
    }

    // A user music list of two files (name, title) plays through and wraps.
    void expect_user_list_wraps(const std::vector<std::pair<std::string, std::string>> &files)
    {
        // Files of 50 buffers each, the same measure that serve_station passes as its count.
        for (const auto &file : files)
            ASSERT_TRUE(media_make_mp3(helper.audio_dir + "/user/" + file.first, file.second, "", 50));
        // Names are joined with ':' as they are, with no escaping, for example "a.mp3:b.mp3"; the
        // '#' and '%' test depends on that.
        std::string list = files[0].first + ":" + files[1].first;
        ASSERT_EQ(sim_set_text(helper.sim, SV_PLAYLIST_MUSIC, list, 0), 1);
        serve_playing(SOURCE_MP3_MUSIC);
        // The first title must come again after the second, which shows the list wrapped rather
        // than stopping.
        EXPECT_TRUE(wait_titles({files[0].second, files[1].second, files[0].second})) << helper_log(&helper);
        EXPECT_EQ(sim_journal_count(helper.sim, IPC_CMD_SET_INT, SV_AUDIO_PLAYBACK_ERROR), 0);
        expect_exit_zero();
    }

    // Web radio from the studio source: one station, "Radio Eins", serving a
    // file of `buffers` buffers with the tags "Probe" by "Tester".
    void serve_station(HttpFileServer *server, int buffers)
    {
        // Tags come out in the title as "Radio Eins: Tester - Probe".
        ASSERT_TRUE(media_make_mp3(helper.dir + "/radio.mp3", "Probe", "Tester", buffers));
        ASSERT_TRUE(http_server_start(server, helper.dir + "/radio.mp3"));
        std::string entry = "Radio Eins;http://127.0.0.1:" + std::to_string(server->port) + "/live";
        const char *texts[] = {entry.c_str()};
        size_t lengths[] = {entry.size()};
        std::vector<uint8_t> records(WEBRADIO_BUFFER_SIZE);
        size_t length = 0;
        // Encodes into a buffer of WEBRADIO_BUFFER_SIZE, then shrinks it to the length written.
        ASSERT_EQ(webradio_records_encode(texts, lengths, 1, records.data(), records.size(), &length), 1);
        records.resize(length);
        ASSERT_EQ(sim_set_buffer(helper.sim, SV_WEBRADIO_INFO, records, 0), 1);
        ASSERT_EQ(sim_set_int(helper.sim, SV_STUDIO_CHANNEL_COUNT, 1, 0), 1);
        // Mode 2 with source 1 is the pair the table's "Web radio" cases use.
        ASSERT_EQ(sim_set_int(helper.sim, SV_BCD_PULSE_SELECT, 2, 0), 1);
        serve_playing(1);
    }

    void expect_exit_zero()
    {
        // The helper must exit with status 0 within WAIT_MS.
        send_commands({AUDIO_CMD_EXIT});
        EXPECT_EQ(helper_wait_exit(&helper, WAIT_MS), 0) << helper_log(&helper);
    }
};

TEST_F(Playing, MusicListAdvancesAtEachTrackEndAndWraps)
{
    expect_user_list_wraps({{"a.mp3", "Erster"}, {"b.mp3", "Zweiter"}});
}

TEST_F(Playing, NamesWithHashAndPercentPlayAndTheListGoesOn)
{
    expect_user_list_wraps({{"Track #1.mp3", "Eins"}, {"100% a%2e.mp3", "Zwei"}});
}

TEST_F(Playing, EscapedDotsOfAUserEntryNeverLeaveTheUserDirectory)
{
    ASSERT_TRUE(media_make_mp3(helper.audio_dir + "/outside.mp3", "Draussen", "", 50));
    ASSERT_EQ(sim_set_text(helper.sim, SV_PLAYLIST_MUSIC, "%2e%2e/outside.mp3", 0), 1);
    serve_playing(SOURCE_MP3_MUSIC);
    // The entry names a file "%2e%2e/outside.mp3" in the user directory, which is missing.
    EXPECT_TRUE(journal_wait_write(helper.sim, IPC_CMD_SET_INT, SV_AUDIO_PLAYBACK_ERROR, "1", WAIT_MS))
        << helper_log(&helper);
    // Neither the error nor anything else may lead to the outside file's title being written.
    for (const std::string &title : titles())
        EXPECT_NE(title, "Draussen");
    expect_exit_zero();
}

TEST_F(Playing, PauseThenPlayResumesWhereItWas)
{
    ASSERT_TRUE(media_make_mp3(helper.audio_dir + "/user/lang.mp3", "Lang", "", 400));
    ASSERT_EQ(sim_set_text(helper.sim, SV_PLAYLIST_MUSIC, "lang.mp3", 0), 1);
    serve_playing(SOURCE_MP3_MUSIC);
    ASSERT_TRUE(wait_titles({"Lang"})) << helper_log(&helper);
    // Clearing the journal leaves only the writes caused by the three commands below.
    sim_journal_clear(helper.sim);
    // All three go in one send; the wanted order 0, 1, 0 relies on them being handled in sequence.
    send_commands({AUDIO_CMD_PAUSE, AUDIO_CMD_PLAY, AUDIO_CMD_STOP});
    EXPECT_TRUE(wait_playing({"0", "1", "0"})) << helper_log(&helper);
    // A new pipeline would have cleared the title first.
    for (const std::string &title : titles())
        EXPECT_EQ(title, "Lang") << "resumed, not started again";
    expect_exit_zero();
}

TEST_F(Playing, WebRadioPlaysTheStationAndPutsItsNameBeforeTheTags)
{
    HttpFileServer server;
    serve_station(&server, 50);
    // The station name is written alone first, then joined with the tags once they arrive.
    EXPECT_TRUE(wait_titles({"Radio Eins", "Radio Eins: Tester - Probe"})) << helper_log(&helper);
    EXPECT_TRUE(journal_wait_write(helper.sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, "1", WAIT_MS));
    expect_exit_zero();
    // The server is stopped only after the helper has exited.
    http_server_stop(&server);
}

TEST_F(Playing, MusicAfterAPausedStationPlaysTheMusic)
{
    ASSERT_TRUE(media_make_mp3(helper.audio_dir + "/user/musik.mp3", "Musik", "", 50));
    ASSERT_EQ(sim_set_text(helper.sim, SV_PLAYLIST_MUSIC, "musik.mp3", 0), 1);
    HttpFileServer server;
    // 400 buffers, so the station is still playing when the pause arrives.
    serve_station(&server, 400);
    ASSERT_TRUE(wait_titles({"Radio Eins: Tester - Probe"})) << helper_log(&helper);
    sim_journal_clear(helper.sim);
    send_commands({AUDIO_CMD_PAUSE});
    ASSERT_TRUE(wait_playing({"0"})) << helper_log(&helper);
    // The source changes while paused, so PLAY has to start the music rather than resume the
    // station.
    ASSERT_EQ(sim_set_int(helper.sim, SV_AUDIO_SOURCE, SOURCE_MP3_MUSIC, 0), 1);
    send_commands({AUDIO_CMD_PLAY});
    EXPECT_TRUE(wait_titles({"", "Musik"})) << helper_log(&helper);
    // Once the file's pipeline has cleared the title, the station never comes back.
    std::vector<std::string> seen = titles();
    // wait_titles already required an empty title, so cleared points into the list when that wait
    // passed.
    auto cleared = std::find(seen.begin(), seen.end(), "");
    for (auto title = cleared; title != seen.end(); ++title)
        EXPECT_NE(*title, "Radio Eins: Tester - Probe") << "the station came back";
    expect_exit_zero();
    http_server_stop(&server);
}

TEST_F(Playing, MissingTrackIsReportedAsAPlaybackError)
{
    // No file of this name is created under audio/user.
    ASSERT_EQ(sim_set_text(helper.sim, SV_PLAYLIST_MUSIC, "fehlt.mp3", 0), 1);
    serve_playing(SOURCE_MP3_MUSIC);
    EXPECT_TRUE(journal_wait_write(helper.sim, IPC_CMD_SET_INT, SV_AUDIO_PLAYBACK_ERROR, "1", WAIT_MS))
        << helper_log(&helper);
    EXPECT_TRUE(journal_wait_write(helper.sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, "0", WAIT_MS));
    expect_exit_zero();
}

}  // namespace
