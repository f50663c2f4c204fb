// Playlists against the daemon stand-in, with /audio given to the test
// process alone: a mount namespace of its own with a tmpfs at /audio.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "audio_source.h"
#include "client.h"
#include "gstplay.h"
#include "music_pattern.h"
#include "output_bed.h"
#include "playlist.h"

OutputBed bed;
// Atomic because the test's main thread polls it while playback runs.
std::atomic<int> track_ends{0};

// Kept outside the anonymous namespace so that the code under test can call it by name when a
// track ends.
void track_end_notify(void)
{
    ++track_ends;
}

namespace {

// 0 means no private tmpfs was mounted, and audio_is_private is then always false.
dev_t audio_device = 0;  // of the private tmpfs at /audio

// Must run before any thread exists: a mount namespace is per process.
// The empty mount point /audio stays in the real tree: removing it would
// detach the private /audio of every other process that uses one.
class AudioDirectoryEnvironment : public ::testing::Environment {
public:
    // On any failure it returns before the bed starts, so bed.sim stays null and every Playlists
    // test skips.
    void SetUp() override
    {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        mkdir("/audio", 0755);
        struct stat st;
        if (mount("tmpfs", "/audio", "tmpfs", 0, "mode=0755") != 0 || stat("/audio", &st) != 0)
            return;
        // The device number is kept so later checks can tell whether /audio is still this tmpfs or
        // the real directory again.
        audio_device = st.st_dev;
        ASSERT_EQ(output_bed_start(&bed, false), 1);
        ASSERT_EQ(music_pattern_compile(), 1);
        openlog("audio_playlist_test", LOG_PERROR, LOG_USER);  // what the code logs, on stderr
    }
    // Frees the playlists and the compiled pattern before the client connection and the bed go
    // away.
    void TearDown() override
    {
        playlists_free();
        music_pattern_free();
        client_close();
        output_bed_stop(&bed);
        umount("/audio");
    }
};

// True while /audio is still this process's own tmpfs.
bool audio_is_private(void)
{
    struct stat st;
    return audio_device != 0 && stat("/audio", &st) == 0 && st.st_dev == audio_device;
}

const auto *environment = ::testing::AddGlobalTestEnvironment(new AudioDirectoryEnvironment);

void make_file(const std::string &path)
{
    // The content is never read: the scan goes by the file's name and type only.
    std::ofstream(path) << "not really music";
}

void set_user_list(uint16_t id, const std::string &text)
{
    // The bytes are passed as given, embedded NULs included, which the NUL cases rely on.
    sim_set_buffer(bed.sim, id, std::vector<uint8_t>(text.begin(), text.end()), 0);
}

std::vector<std::string> entries(int list)
{
    const Playlist &p = playlists[list];
    return std::vector<std::string>(p.entries, p.entries + p.count);
}

std::vector<std::string> sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

class Playlists : public ::testing::Test {
protected:
    // Each test starts with the three directories empty, both user lists empty (so the directories
    // are scanned) and no playlists loaded.
    void SetUp() override
    {
        if (bed.sim == nullptr)
            GTEST_SKIP() << "needs root for a private /audio";
        ASSERT_TRUE(audio_is_private()) << "/audio is no longer this test's own";
        // Runs only after the privacy check above, so rm -rf only ever clears this process's
        // tmpfs.
        run_command("rm -rf /audio/*; mkdir /audio/music /audio/relax /audio/user");
        set_user_list(SV_PLAYLIST_MUSIC, "");
        set_user_list(SV_PLAYLIST_RELAX, "");
        playlists_free();
    }
    void TearDown() override
    {
        if (bed.sim != nullptr) {
            EXPECT_TRUE(audio_is_private()) << "/audio was detached during the test";
        }
    }
};

// Only regular files ending in .mp3, in any letter case, are taken; d.mp3.txt, e.wav and the
// directory sub.mp3 are not. An empty list has index -1.
TEST_F(Playlists, ScanTakesRegularMusicFilesOnly)
{
    for (const char *name : {"a.MP3", "b.mp3", "c.Mp3", "d.mp3.txt", "e.wav"})
        make_file(std::string("/audio/music/") + name);
    mkdir("/audio/music/sub.mp3", 0755);
    playlists_reload();
    EXPECT_EQ(sorted(entries(PLAYLIST_MUSIC)), (std::vector<std::string>{"/audio/music/a.MP3", "/audio/music/b.mp3"}));
    EXPECT_EQ(playlists[PLAYLIST_MUSIC].index, 0);
    EXPECT_EQ(playlists[PLAYLIST_MUSIC].user, 0);
    EXPECT_EQ(playlists[PLAYLIST_RELAX].count, 0);
    EXPECT_EQ(playlists[PLAYLIST_RELAX].index, -1);
}

// Three entries have 3! = 6 orders, and 300 shuffles give ample chance to reach all of them. Each
// shuffle must keep the same entries and leave the index at 2.
TEST_F(Playlists, ShuffleReachesEveryOrderAndKeepsTheIndex)
{
    for (const char *name : {"1.mp3", "2.mp3", "3.mp3"})
        make_file(std::string("/audio/relax/") + name);
    playlists_reload();
    playlists[PLAYLIST_RELAX].index = 2;
    const std::vector<std::string> all = sorted(entries(PLAYLIST_RELAX));
    std::set<std::vector<std::string>> orders;
    for (int i = 0; i < 300 && orders.size() < 6; ++i) {
        playlist_shuffle(PLAYLIST_RELAX);
        ASSERT_EQ(sorted(entries(PLAYLIST_RELAX)), all);
        orders.insert(entries(PLAYLIST_RELAX));
    }
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(playlists[PLAYLIST_RELAX].index, 2);
}

// Entries are separated by colons, and empty fields are kept. An entry is dropped when the path,
// resolved from /audio/user, leaves that directory. For example, a/../../b.mp3 ends at
// /audio/b.mp3, while sub/.. ends at /audio/user itself and stays. A NUL ends the text.
TEST_F(Playlists, UserListEntriesStayInTheUserDirectory)
{
    struct Case {
        std::string text;
        std::vector<std::string> names;  // behind /audio/user/
    };
    const Case cases[] = {
        {"one.mp3:two.mp3", {"one.mp3", "two.mp3"}},
        {"one.mp3::two.mp3:", {"one.mp3", "", "two.mp3", ""}},
        {"../music/x.mp3:ok.mp3", {"ok.mp3"}},
        // Resolved as written: an absolute name is appended like any other.
        {"/etc/passwd:sub/ok.mp3", {"/etc/passwd", "sub/ok.mp3"}},
        {"a/../../b.mp3:..x.mp3:x..:sub/..", {"..x.mp3", "x..", "sub/.."}},
        {"sub/../../user/c.mp3:sub/../../userx/c.mp3:./d.mp3:a/./../e.mp3",
         {"sub/../../user/c.mp3", "./d.mp3", "a/./../e.mp3"}},
        // Escapes are file name characters, not "..".
        {"%2e%2e/outside.mp3:.%2e/x.mp3", {"%2e%2e/outside.mp3", ".%2e/x.mp3"}},
        {std::string("first.mp3\0second.mp3", 20), {"first.mp3"}},
        {"..", {}},
    };
    for (const Case &c : cases) {
        set_user_list(SV_PLAYLIST_MUSIC, c.text);
        playlists_reload();
        std::vector<std::string> expected;
        for (const std::string &name : c.names)
            expected.push_back("/audio/user/" + name);
        EXPECT_EQ(entries(PLAYLIST_MUSIC), expected) << c.text;
        EXPECT_EQ(playlists[PLAYLIST_MUSIC].user, 1) << c.text;
        // The index is 0 when the list has entries and -1 when it is empty.
        EXPECT_EQ(playlists[PLAYLIST_MUSIC].index, expected.empty() ? -1 : 0) << c.text;
    }
}

// No text, text of NULs only, and a failed read all make the music list fall back to its
// directory, with user 0. The relax list keeps its own user list in each case.
TEST_F(Playlists, UserListFallsBackToTheDirectory)
{
    make_file("/audio/music/dir.mp3");
    make_file("/audio/relax/calm.mp3");
    struct Case {
        const char *what;
        std::string text;
        bool fail;
    };
    const Case cases[] = {
        {"no user list", "", false},
        {"empty text", std::string("\0\0", 2), false},
        {"failed read", "user.mp3", true},
    };
    for (const Case &c : cases) {
        set_user_list(SV_PLAYLIST_MUSIC, c.text);
        set_user_list(SV_PLAYLIST_RELAX, "mine.mp3");
        if (c.fail) {
            // The fault hits only GET_BUFFER of the music list, so the relax list is still read.
            SimFault fault{SIM_FAULT_ERROR};
            fault.command = IPC_CMD_GET_BUFFER;
            fault.id = SV_PLAYLIST_MUSIC;
            sim_add_fault(bed.sim, fault);
        }
        playlists_reload();
        EXPECT_EQ(entries(PLAYLIST_MUSIC), (std::vector<std::string>{"/audio/music/dir.mp3"})) << c.what;
        EXPECT_EQ(playlists[PLAYLIST_MUSIC].user, 0) << c.what;
        EXPECT_EQ(entries(PLAYLIST_RELAX), (std::vector<std::string>{"/audio/user/mine.mp3"})) << c.what;
        // Cleared so the next case reads the lists normally again.
        sim_clear_faults(bed.sim);
    }
}

// A reload resets the index to 0. With neither a directory nor a user list, the count is 0, the
// index is -1 and a move returns 0.
TEST_F(Playlists, ReloadStartsOver)
{
    make_file("/audio/music/a.mp3");
    make_file("/audio/music/b.mp3");
    playlists_reload();
    playlist_move(&playlists[PLAYLIST_MUSIC], +1);
    EXPECT_EQ(playlists[PLAYLIST_MUSIC].index, 1);

    set_user_list(SV_PLAYLIST_MUSIC, "u1.mp3:u2.mp3:u3.mp3");
    playlists_reload();
    EXPECT_EQ(playlists[PLAYLIST_MUSIC].count, 3);
    EXPECT_EQ(playlists[PLAYLIST_MUSIC].index, 0);

    set_user_list(SV_PLAYLIST_MUSIC, "");
    run_command("rm -rf /audio/music");
    playlists_reload();
    EXPECT_EQ(playlists[PLAYLIST_MUSIC].count, 0);
    EXPECT_EQ(playlists[PLAYLIST_MUSIC].index, -1);
    EXPECT_EQ(playlist_move(&playlists[PLAYLIST_MUSIC], +1), 0);
}

// The relax list is chosen only when the music bit is clear; MP3 alone gives the music list. Moves
// from index 0 wrap both ways: -1 gives 2, and +1 from 2 gives 0. A one-entry list wraps onto
// itself.
TEST_F(Playlists, SelectionAndWrapAroundBothWays)
{
    set_user_list(SV_PLAYLIST_MUSIC, "m0:m1:m2");
    set_user_list(SV_PLAYLIST_RELAX, "r0");
    playlists_reload();
    const struct {
        uint32_t source;
        int list;
    } selections[] = {{SOURCE_MP3 | SOURCE_MUSIC, PLAYLIST_MUSIC}, {SOURCE_MP3 | SOURCE_RELAX, PLAYLIST_RELAX},
                      {SOURCE_MP3, PLAYLIST_MUSIC}, {SOURCE_MP3 | SOURCE_MUSIC | SOURCE_RELAX, PLAYLIST_MUSIC}};
    for (const auto &s : selections)
        EXPECT_EQ(playlist_select(s.source), &playlists[s.list]) << s.source;

    Playlist *music = &playlists[PLAYLIST_MUSIC];
    const struct {
        int step;
        int index;
    } moves[] = {{-1, 2}, {-1, 1}, {+1, 2}, {+1, 0}, {+1, 1}};
    for (const auto &m : moves) {
        EXPECT_EQ(playlist_move(music, m.step), 1);
        EXPECT_EQ(music->index, m.index);
    }
    Playlist *relax = &playlists[PLAYLIST_RELAX];
    EXPECT_EQ(playlist_move(relax, +1), 1);
    EXPECT_EQ(relax->index, 0);
}

TEST_F(Playlists, PlayCurrentPlaysTheEntryAndReportsItsEnd)
{
    if (getenv("PULSE_SERVER") == nullptr)
        GTEST_SKIP() << "needs the private PulseAudio server that scripts/test.sh starts (PULSE_SERVER)";
    std::string made = run_command(
        "gst-launch-1.0 -q audiotestsrc num-buffers=5 ! audioconvert ! lamemp3enc ! filesink "
        "location=/audio/relax/tone.mp3 && echo made");
    // "made" is echoed only if gst-launch succeeded, because of the &&.
    ASSERT_EQ(made, "made\n");
    playlists_reload();
    sim_journal_clear(bed.sim);
    track_ends = 0;
    gstplay_init();
    playlist_play_current(SOURCE_MP3 | SOURCE_RELAX);
    // Waits up to 10 s in 20 ms steps for the end of the five-buffer tone.
    for (int waited = 0; waited < 10000 && track_ends == 0; waited += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    gstplay_close();
    EXPECT_EQ(track_ends, 1);
    EXPECT_GE(sim_journal_count(bed.sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING), 1);
    EXPECT_EQ(sim_journal_count(bed.sim, IPC_CMD_SET_INT, SV_AUDIO_PLAYBACK_ERROR), 0);

    // The music list is empty: nothing is sent (nor could be, the thread has ended).
    testing::internal::CaptureStderr();
    playlist_play_current(SOURCE_MP3 | SOURCE_MUSIC);
    // Messages go to stderr through the environment's LOG_PERROR, so empty output means nothing
    // was logged.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
