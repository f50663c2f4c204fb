// The audio helper as a real process against the daemon stand-in and the
// private PulseAudio server of the test run.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client.h"
#include "helper_process.h"
#include "test_media.h"

namespace {

// Generous waits: start-up alone sleeps one second.
const int START_MS = 15000;
// Serves as the wait for an exit after a signal, command or hang-up, and also as the timeout for
// log lines and journal entries that come after the helper is already serving.
const int EXIT_MS = 10000;

class AudioHelper : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping rather than failing: without a reachable PulseAudio server the helper ends with
        // 1 during start-up, as FailedPulseAudioConnectionEndsWithOneAndLeaksNothing shows.
        if (getenv("PULSE_SERVER") == nullptr)
            GTEST_SKIP() << "needs the private PulseAudio server that scripts/test.sh starts (PULSE_SERVER)";
        // With true the helper passes its configuration wait at once. Tests of the waiting path
        // set SV_PILL_CONFIG_READY false before spawning.
        ASSERT_EQ(helper_setup(&helper, true), 1);
    }
    // Also ends a helper that a failed ASSERT left running.
    void TearDown() override { helper_teardown(&helper); }

    // An ASSERT failing in here returns only from this method. The calling test goes on after it,
    // although GoogleTest has already marked it failed.
    void start_serving()
    {
        ASSERT_EQ(helper_spawn(&helper), 1);
        ASSERT_TRUE(helper_wait_serving(&helper, START_MS)) << helper_log(&helper);
    }

    // True when the peer closed fd within the wait.
    static bool closed_by_peer(int fd)
    {
        // poll reporting the descriptor readable and recv returning 0 means an orderly end of
        // stream. Received data, an error or a poll timeout after EXIT_MS all count as not closed.
        struct pollfd entry = {fd, POLLIN, 0};
        char byte;
        return poll(&entry, 1, EXIT_MS) == 1 && recv(fd, &byte, 1, 0) == 0;
    }

    // Checked after an exit to see that the helper unlinked its command socket on the way out.
    bool socket_path_exists() const { return access(helper.socket_path.c_str(), F_OK) == 0; }

    HelperProcess helper;
};

// The heartbeat of slot 1 must change twice while the flag is false. The first change from 0 shows
// stamping has begun, and the second shows it goes on during the wait.
TEST_F(AudioHelper, WaitsForTheEquipmentConfigurationStampingItsHeartbeat)
{
    ASSERT_EQ(sim_set_bool(helper.sim, SV_PILL_CONFIG_READY, false, 0), 1);
    ASSERT_EQ(helper_spawn(&helper), 1);
    int64_t first = 0;
    int64_t second = 0;
    ASSERT_TRUE(helper_wait_heartbeat_change(&helper, 0, START_MS, &first)) << helper_log(&helper);
    ASSERT_TRUE(helper_wait_heartbeat_change(&helper, first, START_MS, &second)) << helper_log(&helper);
    EXPECT_GT(second, first);
    EXPECT_TRUE(helper_wait_log(&helper, "waiting for pill config...", EXIT_MS));
    // Neither request has been sent yet. Only start-up past the wait sends them.
    EXPECT_EQ(sim_journal_count(helper.sim, IPC_CMD_DISABLE_CHANGE_TRACKING), 0);
    EXPECT_EQ(sim_journal_count(helper.sim, IPC_CMD_SET_INT), 0);

    // Setting the flag while the helper waits lets start-up go on. It then serves and sends
    // exactly one disable-change-tracking request.
    ASSERT_EQ(sim_set_bool(helper.sim, SV_PILL_CONFIG_READY, true), 1);
    ASSERT_TRUE(helper_wait_serving(&helper, START_MS)) << helper_log(&helper);
    EXPECT_TRUE(helper_wait_log(&helper, "pill config is now available", EXIT_MS));
    EXPECT_EQ(sim_journal_count(helper.sim, IPC_CMD_DISABLE_CHANGE_TRACKING), 1);
}

// Start-up copies SV_STANDBY_VOLUME (4) into SV_AUDIO_VOLUME_LEVEL. It copies SV_STANDBY_SOURCE
// (18) into SV_AUDIO_SOURCE only when SV_STANDBY_MUSIC is true, and otherwise writes 0.
TEST_F(AudioHelper, StartUpWritesTheStandbyValuesAsTheAudioHelper)
{
    struct Case {
        bool standby_music;
        uint32_t source_written;
    };
    ASSERT_EQ(sim_set_int(helper.sim, SV_STANDBY_VOLUME, 4, 0), 1);
    ASSERT_EQ(sim_set_int(helper.sim, SV_STANDBY_SOURCE, 18, 0), 1);
    for (Case c : {Case{true, 18}, Case{false, 0}}) {
        sim_journal_clear(helper.sim);
        // Resetting the source to 99 every round keeps a value written in the previous round from
        // passing as this round's write.
        ASSERT_EQ(sim_set_int(helper.sim, SV_AUDIO_SOURCE, 99, 0), 1);
        ASSERT_EQ(sim_set_bool(helper.sim, SV_STANDBY_MUSIC, c.standby_music, 0), 1);
        start_serving();
        uint32_t value = 0;
        EXPECT_EQ(sim_get_int(helper.sim, SV_AUDIO_VOLUME_LEVEL, &value), 1);
        EXPECT_EQ(value, 4u);
        EXPECT_EQ(sim_get_int(helper.sim, SV_AUDIO_SOURCE, &value), 1);
        EXPECT_EQ(value, c.source_written);
        // Every integer write in the journal must carry the audio helper's origin.
        for (const SimRequest &r : sim_journal(helper.sim)) {
            if (r.command == IPC_CMD_SET_INT) {
                EXPECT_EQ(r.origin, ORIGIN_AUDIO);
            }
        }
        // SIGTERM ends the helper with 1. Waiting for it before the next round keeps two helpers
        // from competing for the same socket path.
        kill(helper.pid, SIGTERM);
        EXPECT_EQ(helper_wait_exit(&helper, EXIT_MS), 1);
    }
}

TEST_F(AudioHelper, SecondConnectionReplacesTheFirstAndCommand14EndsWithZero)
{
    start_serving();
    int first = helper_connect(&helper);
    ASSERT_GE(first, 0);
    int second = helper_connect(&helper);
    ASSERT_GE(second, 0);
    // Only one command connection is kept: accepting the second makes the helper close the first.
    EXPECT_TRUE(closed_by_peer(first));
    close(first);

    // Ordinary commands keep it running; 14 ends it.
    const uint8_t commands[] = {1, 2, 3, 0, 255, 14};
    // All six bytes go out in one write. The helper has to get through 1, 2, 3, 0 and 255 and
    // still be running to read 14, which ends it with exit code 0.
    ASSERT_EQ(send(second, commands, sizeof(commands), 0), static_cast<ssize_t>(sizeof(commands)));
    EXPECT_EQ(helper_wait_exit(&helper, EXIT_MS), 0) << helper_log(&helper);
    close(second);
    EXPECT_FALSE(socket_path_exists());
    // A zero wait is enough because the process has already ended and its stderr is complete.
    EXPECT_TRUE(helper_wait_log(&helper, "audio helper exit...", 0));
}

TEST_F(AudioHelper, EndsWithOneWhenTheConnectionCloses)
{
    start_serving();
    int connection = helper_connect(&helper);
    ASSERT_GE(connection, 0);
    close(connection);
    // A hang-up without command 14 ends with 1, not 0.
    EXPECT_EQ(helper_wait_exit(&helper, EXIT_MS), 1) << helper_log(&helper);
    EXPECT_FALSE(socket_path_exists());
    EXPECT_TRUE(helper_wait_log(&helper, "audio helper exit...", 0));
}

TEST_F(AudioHelper, QuitSignalsEndWithOneWhileWaitingOrServing)
{
    struct Case {
        int signal_number;
        bool config_ready;
        const char *line;
    };
    const Case cases[] = {
        {SIGTERM, true, "audio helper quit on signal 15"},
        {SIGQUIT, true, "audio helper quit on signal 3"},
        {SIGTERM, false, "audio helper quit on signal 15"},
    };
    for (const Case &c : cases) {
        sim_journal_clear(helper.sim);
        ASSERT_EQ(sim_set_bool(helper.sim, SV_PILL_CONFIG_READY, c.config_ready, 0), 1);
        ASSERT_EQ(helper_spawn(&helper), 1);
        // While waiting for the configuration the helper never serves, so the log line is the only
        // sign that it has reached that state.
        bool reached = c.config_ready ? helper_wait_serving(&helper, START_MS)
                                      : helper_wait_log(&helper, "waiting for pill config...", START_MS);
        ASSERT_TRUE(reached) << helper_log(&helper);
        // SIGTERM and SIGQUIT behave alike: exit code 1, the socket path removed, and the signal
        // number in the log line.
        kill(helper.pid, c.signal_number);
        EXPECT_EQ(helper_wait_exit(&helper, EXIT_MS), 1) << c.line;
        EXPECT_FALSE(socket_path_exists()) << c.line;
        EXPECT_TRUE(helper_wait_log(&helper, c.line, 0)) << helper_log(&helper);
    }
}

TEST_F(AudioHelper, HeartbeatAdvancesWhileServing)
{
    start_serving();
    int64_t first = 0;
    int64_t second = 0;
    ASSERT_TRUE(helper_wait_heartbeat_change(&helper, 0, START_MS, &first));
    ASSERT_TRUE(helper_wait_heartbeat_change(&helper, first, START_MS, &second));
    EXPECT_GT(second, first);
    // Slot 0 belongs to another process and stays 0. Seeding other with 1 shows that the read
    // really stored a value.
    int64_t other = 1;
    ASSERT_EQ(sim_child_table_heartbeat(helper.table, 0, &other), 1);
    EXPECT_EQ(other, 0) << "slot of another child written";
}

TEST_F(AudioHelper, CommandSocketIsOwnerOnlyAndReplacesOnlyASocket)
{
    // A stale socket from an earlier run is replaced.
    int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    struct sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // Copying at most sizeof(sun_path) - 1 bytes leaves the zeroed last byte of the address as the
    // terminator.
    strncpy(address.sun_path, helper.socket_path.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(stale, reinterpret_cast<struct sockaddr *>(&address), sizeof(address)), 0);
    // Closing the descriptor leaves the socket file on disk, the same state a helper killed
    // without cleanup leaves.
    close(stale);
    start_serving();
    struct stat st;
    ASSERT_EQ(stat(helper.socket_path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // Only the owner's read and write bits are set.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    kill(helper.pid, SIGTERM);
    ASSERT_EQ(helper_wait_exit(&helper, EXIT_MS), 1);

    // Any other file at the path is left alone and the helper ends.
    {
        // A regular file at the path: the helper does not remove it, so bind fails with "Address
        // already in use" and the helper ends with 1 with the file content untouched.
        std::ofstream file(helper.socket_path);
        file << "keep me";
    }
    ASSERT_EQ(helper_spawn(&helper), 1);
    EXPECT_EQ(helper_wait_exit(&helper, EXIT_MS), 1);
    EXPECT_NE(helper_log(&helper).find("Failed to bind unix socket: Address already in use"), std::string::npos)
        << helper_log(&helper);
    std::ifstream kept(helper.socket_path);
    std::string content;
    std::getline(kept, content);
    EXPECT_EQ(content, "keep me");
}

TEST_F(AudioHelper, SocketPathLengthAndArguments)
{
    // 107 bytes fit the socket address with its NUL; 108 do not.
    std::string base = helper.dir + "/";
    // The padding is computed from base.size(), so fits is exactly 107 characters whatever the
    // directory's length. For example, a 25-character base gets 82 'p's. The base must be shorter
    // than 107 characters.
    std::string fits = base + std::string(107 - base.size(), 'p');
    std::string too_long = base + std::string(108 - base.size(), 'q');
    // Given args, the helper receives exactly these arguments instead of the default command
    // socket path.
    std::vector<std::string> args = {fits};
    ASSERT_EQ(helper_spawn(&helper, {}, &args), 1);
    ASSERT_TRUE(helper_wait_serving(&helper, START_MS)) << helper_log(&helper);
    kill(helper.pid, SIGTERM);
    EXPECT_EQ(helper_wait_exit(&helper, EXIT_MS), 1);

    struct Case {
        std::vector<std::string> args;
        const char *line;
    };
    // A path that is too long and an empty argument list both end the helper with 1 before it
    // serves.
    const Case cases[] = {
        {{too_long}, "Failed to connect unix socket: path too long"},
        {{}, "Give unix socket path as argument"},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(helper_spawn(&helper, {}, &c.args), 1);
        EXPECT_EQ(helper_wait_exit(&helper, EXIT_MS), 1) << c.line;
        EXPECT_NE(helper_log(&helper).find(c.line), std::string::npos) << helper_log(&helper);
    }
}

TEST_F(AudioHelper, FailedWaitForTheConfigurationEndsWithOne)
{
    ASSERT_EQ(sim_set_bool(helper.sim, SV_PILL_CONFIG_READY, false, 0), 1);
    ASSERT_EQ(helper_spawn(&helper), 1);
    ASSERT_TRUE(helper_wait_log(&helper, "waiting for pill config...", START_MS)) << helper_log(&helper);
    sim_stop(helper.sim);
    helper.sim = nullptr;
    EXPECT_EQ(helper_wait_exit(&helper, EXIT_MS), 1);
    EXPECT_NE(helper_log(&helper).find("error waiting for pill ready"), std::string::npos) << helper_log(&helper);
}

TEST_F(AudioHelper, BadChildTableDescriptorsAreLoggedAndRefused)
{
    // A 48-byte table whose two used slots send the scan on to slot 2,
    // beyond the end of the segment.
    SimChildTable *short_table = sim_child_table_create(48);
    ASSERT_NE(short_table, nullptr);
    sim_child_table_set_slot(short_table, 0, 1, 1);
    sim_child_table_set_slot(short_table, 1, 1, 2);
    struct Case {
        std::string memfd;
        const char *line;
    };
    // Per helper_spawn, an empty value unsets the variable. "12x" is not a number, and the short
    // table's real descriptor number parses but points at 48 bytes.
    const Case cases[] = {
        {"", "Failed to open centrald childs memfd. Not in environment"},
        {"12x", "Failed to parse centrald childs memfd. Invalid format 12x"},
        {std::to_string(sim_child_table_fd(short_table)), "centrald childs memfd too short: 48 bytes"},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(helper_spawn(&helper, {{"CENTRALD_CHILDS_MEMFD", c.memfd}}), 1);
        // A bad child table does not stop start-up: the helper still serves and answers commands.
        ASSERT_TRUE(helper_wait_serving(&helper, START_MS)) << helper_log(&helper);
        int connection = helper_connect(&helper);
        ASSERT_GE(connection, 0);
        // Still stamping (and logging) after start-up: it keeps running.
        EXPECT_TRUE(helper_wait_log(&helper, c.line, EXIT_MS)) << helper_log(&helper);
        const uint8_t exit_command = 14;
        ASSERT_EQ(send(connection, &exit_command, 1, 0), 1);
        // Command 14 still ends the helper with 0, the same as with a good table.
        EXPECT_EQ(helper_wait_exit(&helper, EXIT_MS), 0) << helper_log(&helper);
        close(connection);
        sim_journal_clear(helper.sim);
    }
    sim_child_table_destroy(short_table);
}

}  // namespace

namespace {

// Builds the locales the helper selects into dir; this machine need not have
// them installed.
bool build_locales(const std::string &dir)
{
    // mkdir's result is ignored, so an existing directory is reused. Only localedef failures
    // decide the result.
    mkdir(dir.c_str(), 0700);
    for (const char *name : {"de_DE", "en_US"}) {
        // Each locale is written to dir/<name>.UTF-8, and LOCPATH later points the helper there.
        std::string output = dir + "/" + name + ".UTF-8";
        const char *argv[] = {"localedef", "-i", name, "-f", "UTF-8", output.c_str(), nullptr};
        pid_t pid;
        // posix_spawnp searches PATH. A nonzero return means localedef could not be started at
        // all.
        if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char **>(argv), environ) != 0)
            return false;
        int status = 0;
        // Only a normal exit with status 0 counts. Passing pid to waitpid reaps no other child.
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return false;
    }
    return true;
}

TEST_F(AudioHelper, LanguageSelectsTheLocaleAndOurCatalogue)
{
    std::string locales = helper.dir + "/locales";
    ASSERT_TRUE(build_locales(locales)) << "localedef (package locales) is needed";
    struct Case {
        uint32_t language;
        bool read_fails;
        std::vector<const char *> lines;
    };
    // Language 1 logs the catalogue directory and a line from that catalogue. A failed read of the
    // language logs the English line, and id 3 is logged as unsupported.
    const Case cases[] = {
        {1, false, {"set mo path to: " AUDIO_CATALOGUE_DIR, "selected textdomain is centrald", "gettext-Sprache ist Deutsch"}},
        {1, true, {"gettext language is English"}},
        {3, false, {"Unsupported language id 3", "If you can read this gettext language is unspecified!!!"}},
    };
    for (const Case &c : cases) {
        sim_journal_clear(helper.sim);
        ASSERT_EQ(sim_set_int(helper.sim, SV_LANGUAGE, c.language, 0), 1);
        if (c.read_fails) {
            SimFault fault;
            fault.kind = SIM_FAULT_ERROR;
            fault.command = IPC_CMD_GET_INT;
            fault.id = SV_LANGUAGE;
            sim_add_fault(helper.sim, fault);
        }
        // LOCPATH points the helper's locale lookup at the locales built above.
        ASSERT_EQ(helper_spawn(&helper, {{"LOCPATH", locales}}), 1);
        ASSERT_TRUE(helper_wait_serving(&helper, START_MS)) << helper_log(&helper);
        // Read once after serving, because every expected line comes from start-up.
        std::string log = helper_log(&helper);
        for (const char *line : c.lines)
            EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
        kill(helper.pid, SIGTERM);
        EXPECT_EQ(helper_wait_exit(&helper, EXIT_MS), 1);
    }
}

}  // namespace

namespace {

// "command id" of every request, in journal order.
std::vector<std::string> requests_of(Sim *sim)
{
    std::vector<std::string> requests;
    for (const SimRequest &r : sim_journal(sim))
        requests.push_back(std::to_string(r.command) + " " + std::to_string(r.id));
    return requests;
}

std::string request(uint16_t command, uint16_t id)
{
    return std::to_string(command) + " " + std::to_string(id);
}

// True when wanted appears in seen in this order, other requests between.
bool in_order(const std::vector<std::string> &seen, const std::vector<std::string> &wanted)
{
    // Greedy subsequence match: a seen entry advances next only when it equals the next wanted
    // one. For example, with wanted {A,B}, seen {A,X,B} matches and {B,A} does not.
    size_t next = 0;
    for (const std::string &s : seen) {
        if (next < wanted.size() && s == wanted[next])
            ++next;
    }
    return next == wanted.size();
}

TEST_F(AudioHelper, StartUpOrderThenTheGreetingPlayCommand)
{
    start_serving();
    std::vector<std::string> start_up = {
        request(IPC_CMD_GET_BOOL, SV_PILL_CONFIG_READY), request(IPC_CMD_DISABLE_CHANGE_TRACKING, 0),
        request(IPC_CMD_GET_INT, SV_LANGUAGE),           request(IPC_CMD_GET_BUFFER, SV_PLAYLIST_MUSIC),
        request(IPC_CMD_GET_BUFFER, SV_PLAYLIST_RELAX),  request(IPC_CMD_GET_INT, SV_AUDIO_VOLUME_LEVEL),
        request(IPC_CMD_GET_INT, SV_STANDBY_VOLUME),     request(IPC_CMD_SET_INT, SV_AUDIO_VOLUME_LEVEL),
        request(IPC_CMD_GET_BOOL, SV_STANDBY_MUSIC),     request(IPC_CMD_SET_INT, SV_AUDIO_SOURCE),
    };
    EXPECT_TRUE(in_order(requests_of(helper.sim), start_up)) << ::testing::PrintToString(requests_of(helper.sim));
    // No action is triggered before a client connects: the greeting runs only for a new
    // connection.
    EXPECT_EQ(sim_journal_count(helper.sim, IPC_CMD_TRIGGER_ACTION), 0);

    // The source is off: the play command for the new connection runs the off sequence.
    sim_journal_clear(helper.sim);
    int connection = helper_connect(&helper);
    ASSERT_GE(connection, 0);
    // The track-name write is the greeting's last request in the wanted order, so once it appears
    // the whole sequence is in the journal.
    ASSERT_EQ(sim_journal_wait(helper.sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, 1, EXIT_MS), 1);
    std::vector<std::string> greeting = {
        request(IPC_CMD_GET_INT, SV_AUDIO_SOURCE), request(IPC_CMD_GET_INT, SV_BCD_PULSE_SELECT),
        request(IPC_CMD_GET_BOOL, SV_VOICE_ACTIVE), request(IPC_CMD_TRIGGER_ACTION, SV_BLUETOOTH_PAUSE),
        request(IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING), request(IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME),
    };
    EXPECT_TRUE(in_order(requests_of(helper.sim), greeting)) << ::testing::PrintToString(requests_of(helper.sim));
    close(connection);
}

TEST_F(AudioHelper, EveryWayOutLogsOutOfTheDaemon)
{
    struct Case {
        const char *way;
        int exit_code;
    };
    // The three ways out differ in exit code, but each must send a logout to the daemon.
    for (Case c : {Case{"exit command", 0}, Case{"hang-up", 1}, Case{"SIGTERM", 1}}) {
        sim_journal_clear(helper.sim);
        start_serving();
        int connection = helper_connect(&helper);
        ASSERT_GE(connection, 0);
        // Waiting for the greeting first makes sure the helper is serving this connection before
        // it is ended.
        ASSERT_EQ(sim_journal_wait(helper.sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, 1, EXIT_MS), 1);
        const uint8_t exit_command = 14;
        if (std::string(c.way) == "exit command")
            ASSERT_EQ(send(connection, &exit_command, 1, 0), 1);
        else if (std::string(c.way) == "hang-up")
            close(connection);
        else
            kill(helper.pid, SIGTERM);
        EXPECT_EQ(helper_wait_exit(&helper, EXIT_MS), c.exit_code) << c.way << "\n" << helper_log(&helper);
        EXPECT_EQ(sim_journal_wait(helper.sim, IPC_CMD_LOGOUT, -1, 1, EXIT_MS), 1) << c.way;
        // After a hang-up the descriptor is already closed; the other two ways close it here.
        if (std::string(c.way) != "hang-up")
            close(connection);
    }
}

TEST_F(AudioHelper, CommandsSentBeforeAHangUpAreExecutedFirst)
{
    struct Case {
        std::vector<uint8_t> bytes;
        int exit_code;
        int off_sequences;  // the greeting's and one per play command
    };
    // {1, 14}: one play command, then exit with 0, giving two off sequences (greeting and play).
    // {1, 1}: two play commands, then end of stream with 1, giving three.
    const Case cases[] = {{{1, 14}, 0, 2}, {{1, 1}, 1, 3}};
    for (const Case &c : cases) {
        sim_journal_clear(helper.sim);
        start_serving();
        // Sent and closed before the helper has even accepted the connection.
        int connection = helper_connect(&helper);
        ASSERT_GE(connection, 0);
        ASSERT_EQ(send(connection, c.bytes.data(), c.bytes.size(), 0), static_cast<ssize_t>(c.bytes.size()));
        close(connection);
        EXPECT_EQ(helper_wait_exit(&helper, EXIT_MS), c.exit_code) << helper_log(&helper);
        EXPECT_EQ(sim_journal_count(helper.sim, IPC_CMD_TRIGGER_ACTION, SV_BLUETOOTH_PAUSE), c.off_sequences);
    }
    // Only the last case ends by hang-up, and its log line is checked once after the loop.
    EXPECT_TRUE(helper_wait_log(&helper, "audio helper connection socket error/hangup", 0)) << helper_log(&helper);
}

TEST_F(AudioHelper, FailedPulseAudioConnectionEndsWithOneAndLeaksNothing)
{
    // With no native socket shown and PULSE_SERVER pointing at a path that does not exist, no
    // server can be reached.
    helper.pulse_socket.clear();  // an empty /run/pulse
    std::string nowhere = "unix:" + helper.dir + "/no-pulse";
    ASSERT_EQ(helper_spawn(&helper, {{"PULSE_SERVER", nowhere}}), 1);
    EXPECT_EQ(helper_wait_exit(&helper, START_MS), 1) << helper_log(&helper);
    std::string log = helper_log(&helper);
    EXPECT_NE(log.find("pulseaudio context creation failed"), std::string::npos) << log;
    // A LeakSanitizer report in stderr would mean the failure path left allocations behind.
    EXPECT_EQ(log.find("LeakSanitizer"), std::string::npos) << log;
}

int timer_descriptors(pid_t pid)
{
    int count = 0;
    std::error_code ignored;
    // With the error code overload, a vanished process gives an empty iteration and a count of 0.
    for (const auto &entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ignored)) {
        std::error_code unreadable;
        // An unreadable entry yields an empty path and is not counted.
        if (std::filesystem::read_symlink(entry.path(), unreadable).string() == "anon_inode:[timerfd]")
            ++count;
    }
    return count;
}

TEST_F(AudioHelper, MuteTimerReplacedInTheTurnItFiredWaitsItsFullTime)
{
    start_serving();
    int connection = helper_connect(&helper);
    ASSERT_GE(connection, 0);
    // The greeting found the source off and armed the timer.
    ASSERT_EQ(sim_journal_wait(helper.sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, 1, EXIT_MS), 1);
    // A volume command held up by a slow daemon until the timer has fired,
    // and a play command waiting behind it: both are ready in one poll turn.
    SimFault slow;
    slow.kind = SIM_FAULT_DELAY;
    slow.command = IPC_CMD_GET_INT;
    slow.id = SV_AUDIO_SOURCE;
    sim_add_fault(helper.sim, slow);
    const uint8_t commands[] = {8, 1};
    ASSERT_EQ(send(connection, commands, sizeof(commands), 0), 2);
    // The second track-name write comes from the play command, so both commands have now run.
    ASSERT_EQ(sim_journal_wait(helper.sim, IPC_CMD_SET_STRING, SV_AUDIO_TRACK_NAME, 2, EXIT_MS), 1);
    // Gives the helper 300 ms after the play command before its timer descriptors are counted.
    usleep(300000);
    // Exactly one timerfd: the replacement is open and the fired timer is closed.
    EXPECT_EQ(timer_descriptors(helper.pid), 1) << "the new timer was taken for the one that fired";
    // Checks every 50 ms and gives up once about EXIT_MS of sleeping has passed, roughly 200
    // rounds.
    for (int waited = 0; waited < EXIT_MS && timer_descriptors(helper.pid) > 0; waited += 50)
        usleep(50000);
    EXPECT_EQ(timer_descriptors(helper.pid), 0) << "the new timer never fired";
    close(connection);
}

}  // namespace

TEST_F(AudioHelper, EndingDuringAStudioPulseSwitchesTheOutputOffFirst)
{
    // Studio line-in in pulse mode at level 4; a volume command at level 7
    // starts a volume-up pulse, a next command a channel-up pulse.
    struct Case {
        const char *way;
        std::vector<uint8_t> bytes;
        std::vector<uint16_t> outputs;  // each switched on, then off
        int exit_code;
    };
    const Case cases[] = {
        {"exit command", {8, 14}, {SV_STUDIO_OUTPUT_2}, 0},
        {"SIGTERM", {3}, {SV_STUDIO_OUTPUT_1, SV_STUDIO_OUTPUT_2}, 1},
    };
    for (const Case &c : cases) {
        sim_journal_clear(helper.sim);
        // Both at 4, so start-up writes level 4 and the helper starts from that level.
        for (uint16_t id : {SV_AUDIO_VOLUME_LEVEL, SV_STANDBY_VOLUME})
            ASSERT_EQ(sim_set_int(helper.sim, id, 4, 0), 1);
        ASSERT_EQ(sim_set_bool(helper.sim, SV_STANDBY_MUSIC, true, 0), 1);
        ASSERT_EQ(sim_set_int(helper.sim, SV_STANDBY_SOURCE, 1, 0), 1);
        ASSERT_EQ(sim_set_int(helper.sim, SV_BCD_PULSE_SELECT, 0, 0), 1);
        ASSERT_EQ(sim_set_int(helper.sim, SV_STUDIO_CHANNEL_COUNT, 4, 0), 1);
        start_serving();
        int connection = helper_connect(&helper);
        ASSERT_GE(connection, 0);
        // The greeting play command ends with the playing state.
        ASSERT_EQ(sim_journal_wait(helper.sim, IPC_CMD_SET_BOOL, SV_AUDIO_PLAYING, 1, EXIT_MS), 1) << c.way;
        // Raising the stored level to 7 after the greeting is what the volume command compares
        // with level 4 to start its pulse.
        ASSERT_EQ(sim_set_int(helper.sim, SV_AUDIO_VOLUME_LEVEL, 7, 0), 1);
        ASSERT_EQ(send(connection, c.bytes.data(), c.bytes.size(), 0), static_cast<ssize_t>(c.bytes.size()));
        // For SIGTERM, the signal is sent only once the last output has been switched on, so it
        // arrives during the pulse.
        if (c.exit_code == 1) {
            ASSERT_EQ(sim_journal_wait(helper.sim, IPC_CMD_SET_BOOL, c.outputs.back(), 1, EXIT_MS), 1) << c.way;
            kill(helper.pid, SIGTERM);
        }
        EXPECT_EQ(helper_wait_exit(&helper, EXIT_MS), c.exit_code) << c.way << "\n" << helper_log(&helper);
        // Each output must show exactly one write of 1 and then one of 0: ending during a pulse
        // still switches the output off.
        for (uint16_t id : c.outputs)
            EXPECT_EQ(journal_writes(helper.sim, IPC_CMD_SET_BOOL, id), (std::vector<std::string>{"1", "0"}))
                << c.way << ", output " << id;
        close(connection);
    }
}
