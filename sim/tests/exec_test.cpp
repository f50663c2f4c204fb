// The centrald-sim executable as scripts use it: a configuration file, the
// control channel through "centrald-sim ctl", a real client, and its end.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "sim_test_support.h"

namespace {

// Result of one finished run, with stdout and stderr read back from files.
struct Outcome {
    int status = -1;  // exit code, or -1 when it did not exit normally
    std::string out, err;
};

std::string read_file(const std::string &path)
{
    // A file that cannot be opened reads as an empty string, so a run that wrote nothing compares
    // equal to "".
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool exists(const std::string &path)
{
    struct stat info;
    // lstat does not follow a symlink, so only the path itself is checked.
    return lstat(path.c_str(), &info) == 0;
}

class Executable : public ::testing::Test {
protected:
    void TearDown() override
    {
        client_close();
        // stop() and the tests that reap the server themselves reset server to -1, so only a
        // server still running at the end is killed and reaped here.
        if (server > 0) {
            kill(server, SIGKILL);
            waitpid(server, nullptr, 0);
        }
    }
    // Starts centrald-sim with args, its stdout on out_fd and stderr in a file.
    pid_t spawn(const std::vector<std::string> &args, int out_fd, const std::string &err_path)
    {
        pid_t pid = fork();
        if (pid == 0) {
            // Runs in the child: stdout goes to the caller's descriptor and stderr to a freshly
            // truncated file.
            int err_fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out_fd, 1);
            dup2(err_fd, 2);
            std::vector<char *> argv;
            argv.push_back((char *)CENTRALD_SIM_PATH);
            for (const std::string &arg : args)
                argv.push_back((char *)arg.c_str());
            argv.push_back(nullptr);
            // argv points into the caller's strings, which stay valid in the child's copy of
            // memory until execv replaces it.
            execv(CENTRALD_SIM_PATH, argv.data());
            // Reached only if execv returned; _exit leaves without running the test framework's
            // exit handlers in the child.
            _exit(127);
        }
        return pid;
    }
    Outcome run(const std::vector<std::string> &args)
    {
        Outcome result;
        std::string out_path = dir.path("out"), err_path = dir.path("err");
        // out and err are truncated on every run, so each run sees only its own output.
        int out_fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = spawn(args, out_fd, err_path);
        // The child holds its own copy of the descriptor, so the parent closes its copy at once.
        close(out_fd);
        int status = 0;
        waitpid(pid, &status, 0);
        // A run ended by a signal reports -1, which matches none of the expected exit codes.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = read_file(out_path);
        result.err = read_file(err_path);
        return result;
    }
    // The control path is the server socket plus ".ctl", the same path the ready line names.
    Outcome ctl(const std::string &line) { return run({"ctl", socket + ".ctl", line}); }
    // Starts the server with a configuration and waits for its ready line.
    void start(const std::string &config)
    {
        std::ofstream(config_path) << config;
        start_with(config_path);
    }
    void start_with(const std::string &config_file)
    {
        int pipe_fds[2];
        ASSERT_EQ(pipe(pipe_fds), 0);
        server = spawn({"--socket", socket, "--config", config_file}, pipe_fds[1], dir.path("server.err"));
        // Closing the parent's write end lets the read loop see end of file if the server dies
        // before printing, instead of blocking forever.
        close(pipe_fds[1]);
        std::string line;
        char c;
        // Reads one byte at a time up to the first newline, so nothing after the ready line is
        // consumed.
        while (read(pipe_fds[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(pipe_fds[0]);
        // An empty or different line means the server failed, and its stderr is shown next to the
        // configuration file.
        ASSERT_EQ(line, "centrald-sim: serving " + socket + ", control " + socket + ".ctl")
            << config_file << ": " << read_file(dir.path("server.err"));
        // Points VYR_SOCKPATH at this server for the client_* calls that follow.
        setenv("VYR_SOCKPATH", socket.c_str(), 1);
    }
    int stop(int signal_number)
    {
        // Returns the exit code after signal_number arrives, or -1 if the signal itself ended the
        // process.
        kill(server, signal_number);
        int status = 0;
        waitpid(server, &status, 0);
        server = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempDir dir;
    // Both paths lie inside dir, which is declared first and so is constructed before these
    // members use it.
    std::string socket = dir.path("centrald"), config_path = dir.path("cabin.conf");
    pid_t server = -1;
};

// Covers a comment line, a blank line, leading spaces, a value with spaces that runs to the end of
// the line, an auth code and an on-action rule.
const char CABIN_CONFIG[] =
    "# a cabin's defaults\n"
    "set SV_LANGUAGE 2\n"
    "\n"
    "  set SV_ERROR_TITLE Willkommen im Studio\n"
    "auth 2468 3\n"
    "on-action SV_OUTER_FRONTEND_KEEPALIVE SV_MAIN_PANEL_ACTIVE 4\n";

TEST_F(Executable, ConfigControlChannelAndClient)
{
    start(CABIN_CONFIG);
    Outcome got = ctl("get SV_LANGUAGE");
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out, "2\n");
    EXPECT_EQ(ctl("get 156").out, "Willkommen im Studio\n");

    EXPECT_EQ(ctl("set 225 1").status, 0);
    uint32_t value = 0, id = 0;
    ASSERT_EQ(client_get_int(SV_LANGUAGE, &value), 1);
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(client_authenticate("2468"), 3);
    client_get_next_changed(&id, 0);  // tracking on
    // The keepalive fires the configured on-action rule. The loop waits, up to 5 seconds per
    // change, until the change to SV_MAIN_PANEL_ACTIVE arrives.
    ASSERT_EQ(client_keepalive(SV_OUTER_FRONTEND_KEEPALIVE, 60000, ORIGIN_USER), 1);
    while (id != SV_MAIN_PANEL_ACTIVE)
        ASSERT_EQ(client_get_next_changed(&id, 5000), 1);
    EXPECT_EQ(ctl("get SV_MAIN_PANEL_ACTIVE").out, "4\n");

    Outcome journal = ctl("journal");
    EXPECT_EQ(journal.status, 0);
    // The authentication request is recorded with its value masked, and the code appears nowhere
    // in the journal text.
    EXPECT_NE(journal.out.find("client=1 command=0x07 id=0 origin=0 value=***\n"), std::string::npos) << journal.out;
    EXPECT_EQ(journal.out.find("2468"), std::string::npos);

    EXPECT_EQ(ctl("fail error command=20 id=SV_LANGUAGE").status, 0);
    // The injected error makes this get fail; after restart the same call succeeds again.
    EXPECT_EQ(client_get_int(SV_LANGUAGE, &value), 0);
    EXPECT_EQ(ctl("restart").status, 0);
    EXPECT_EQ(client_get_int(SV_LANGUAGE, &value), 1);  // reconnected

    // SIGTERM must end the server with status 0 and remove both its socket and its control socket.
    EXPECT_EQ(stop(SIGTERM), 0);
    EXPECT_FALSE(exists(socket));
    EXPECT_FALSE(exists(socket + ".ctl"));
}

struct BadLine {
    const char *line;
    const char *message;
};

const BadLine BAD_LINES[] = {
    {"frobnicate", "unknown command: frobnicate"},
    {"get 9999", "unknown id: 9999"},
    {"set SV_LANGUAGE two", "bad value: two"},
};

TEST_F(Executable, BadLinesAreReportedOnTheChannelAndInTheConfig)
{
    start("set 225 3\n");
    for (const BadLine &bad : BAD_LINES) {
        Outcome got = ctl(bad.line);
        // A refused control line exits 1, writes nothing to stdout and puts the prefixed message
        // on stderr. The server keeps running.
        EXPECT_EQ(got.status, 1) << bad.line;
        EXPECT_EQ(got.out, "") << bad.line;
        EXPECT_EQ(got.err, std::string("centrald-sim: error: ") + bad.message + "\n");
    }
    EXPECT_EQ(ctl("get 225").out, "3\n");  // nothing was lost
    // quit ends the server from the control channel. It is reaped here, and server is reset so
    // TearDown leaves it alone.
    EXPECT_EQ(ctl("quit").status, 0);
    int status = 0;
    waitpid(server, &status, 0);
    server = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(exists(socket));

    for (const BadLine &bad : BAD_LINES) {
        std::ofstream(config_path) << "# defaults\nset 225 1\n" << bad.line << "\n";
        Outcome got = run({"--socket", socket, "--config", config_path});
        EXPECT_EQ(got.status, 1) << bad.line;
        EXPECT_EQ(got.err, "centrald-sim: " + config_path + ":3: " + bad.message + "\n");
        EXPECT_FALSE(exists(socket));
    }
    // Command-line errors exit 2, unlike refused lines, which exit 1.
    EXPECT_EQ(run({"--socket"}).status, 2);
    EXPECT_EQ(run({"ctl", socket + ".ctl"}).status, 2);
    Outcome absent = ctl("get 225");
    EXPECT_EQ(absent.status, 1);
    EXPECT_NE(absent.err.find("cannot connect"), std::string::npos) << absent.err;
}

// A second stand-in on a socket that answers leaves the first alone.
TEST_F(Executable, ASocketThatAnswersIsNotTakenOver)
{
    start("set 225 3\n");
    // The second server finds the first answering, exits 1 and leaves its socket in place.
    Outcome second = run({"--socket", socket, "--ready-after", "0"});
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.err, "centrald-sim: another server answers on " + socket + "; left alone\n");
    // A server given the first one's control socket as its control path is refused too, and
    // creates no socket of its own.
    Outcome other_control = run({"--socket", dir.path("other"), "--control", socket + ".ctl"});
    EXPECT_EQ(other_control.status, 1);
    EXPECT_FALSE(exists(dir.path("other")));
    EXPECT_EQ(ctl("get 225").out, "3\n");
    uint32_t value = 0;
    EXPECT_EQ(client_get_int(SV_LANGUAGE, &value), 1);
    EXPECT_EQ(value, 3u);

    // Once the first is gone, its leftover socket is stale and taken over.
    kill(server, SIGKILL);
    waitpid(server, nullptr, 0);
    server = -1;
    // SIGKILL leaves the socket file behind, and the next start must take it over.
    ASSERT_TRUE(exists(socket));
    start("set 225 4\n");
    EXPECT_EQ(ctl("get 225").out, "4\n");
}

TEST_F(Executable, ConfigReadyTurnsTrueAfterTheGivenDelay)
{
    std::ofstream(config_path) << "set 225 1\n";
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    const auto started = std::chrono::steady_clock::now();
    server = spawn({"--socket", socket, "--config", config_path, "--ready-after", "1500"}, pipe_fds[1],
                   dir.path("server.err"));
    close(pipe_fds[1]);
    char c;
    // The ready line is drained unchecked; only the timing of SV_PILL_CONFIG_READY matters here.
    while (read(pipe_fds[0], &c, 1) == 1 && c != '\n') {
    }
    close(pipe_fds[0]);
    const std::string first = ctl("get SV_PILL_CONFIG_READY").out;
    // Only an answer within the delay must say false; on a busy machine the
    // delay can run out first.
    if (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(1500)) {
        EXPECT_EQ(first, "0\n");
    }
    // Polls every 50 ms for at most 100 tries, about 5 seconds.
    for (int i = 0; i < 100 && ctl("get SV_PILL_CONFIG_READY").out != "1\n"; i++)
        usleep(50000);
    EXPECT_EQ(ctl("get SV_PILL_CONFIG_READY").out, "1\n");
    EXPECT_EQ(run({"--socket", socket, "--ready-after", "-1"}).status, 2);
}

TEST_F(Executable, OneControlLineIsOneCommand)
{
    start("set 225 3\n");
    // The whole string, newline included, is one argument. ctl refuses it with status 2 and the
    // set is not applied.
    Outcome got = ctl("get 225\nset 225 9");
    EXPECT_EQ(got.status, 2);
    EXPECT_EQ(got.err, "centrald-sim: a control line must not hold a newline\n");
    EXPECT_EQ(ctl("get 225").out, "3\n");
}

// A wrong command line is refused with status 2, saying what was wrong
// before the usage.
TEST_F(Executable, WrongCommandLinesSayWhatWasWrong)
{
    struct Case {
        std::vector<std::string> args;
        const char *reason;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option: --bogus"},
        {{"--socket", "s", "--bogus", "1"}, "unknown option: --bogus"},
        {{"stray"}, "unexpected argument: stray"},
        {{}, "--socket PATH is missing"},
        {{"--control", "c"}, "--socket PATH is missing"},
        {{"--socket"}, "--socket needs a value"},
        {{"--socket", "s", "--ready-after"}, "--ready-after needs a value"},
        {{"--socket", "s", "--ready-after", "-1"}, "--ready-after takes milliseconds: -1"},
        {{"--socket", "s", "--ready-after", "soon"}, "--ready-after takes milliseconds: soon"},
        {{"ctl"}, "ctl needs a control path and a line"},
        {{"ctl", "CTL"}, "ctl needs a line after the control path"},
        {{"ctl", "CTL", "get", "225"}, "ctl sends one line: quote it as one argument"},
    };
    for (const Case &c : cases) {
        Outcome got = run(c.args);
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(got.status, 2);
        EXPECT_EQ(got.out, "");
        // rfind with position 0 acts as a starts-with test: stderr must begin with the reason and
        // then the usage line.
        EXPECT_EQ(got.err.rfind(std::string("centrald-sim: ") + c.reason + "\nusage: centrald-sim --socket PATH", 0), 0u)
            << got.err;
    }
}

TEST_F(Executable, HelpShowsTheLineLanguage)
{
    Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char *part : {"usage: centrald-sim --socket PATH", "centrald-sim ctl CTLPATH LINE", "--ready-after MS",
                             "set ID VALUE", "fail KIND", "no-answer", "on-action ID ID VALUE", "restart | quit",
                             "  session start|stop\n", "  error TYPE USER [CAPTION[|MESSAGE]]\n", "  error-clear\n",
                             "  log system|user LEVEL TIME TEXT\n", "  wifi ESSID SIGNAL SECURITY [PASSPHRASE]\n",
                             "  ballast TUBE ADDRESS FIRMWARE [old]\n", "  dali-level TUBE ADDRESS\n",
                             "  condensate 0|1\n", "  timing KEY=N ...", "reauth"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
}

// The cabins that scripts start the stand-in with.
TEST_F(Executable, EveryCabinConfigurationStarts)
{
    DIR *cabins = opendir(CABINS_DIR);
    ASSERT_NE(cabins, nullptr);
    std::vector<std::string> files;
    while (dirent *entry = readdir(cabins)) {
        std::string name = entry->d_name;
        // Keeps names ending in ".conf" that have at least one character before the suffix.
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".conf") == 0)
            files.push_back(std::string(CABINS_DIR) + "/" + name);
    }
    closedir(cabins);
    // Every file reuses the same socket path. SIGINT must end each server with 0 and remove the
    // socket before the next file starts.
    for (const std::string &file : files) {
        start_with(file);
        EXPECT_EQ(stop(SIGINT), 0) << file;
        EXPECT_FALSE(exists(socket)) << file;
    }
}

}  // namespace
