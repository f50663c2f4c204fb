/*
 * Starts an Xvfb on a display number the server picks and waits until it answers. Lists a
 * display's viewable top-level windows with their sizes and maximum sizes by running xwininfo and
 * xprop. Spawns a display program with extra environment and its stdout and stderr written to
 * files. With test media and root, the program runs through unshare, with the media bound over the
 * clip directory and software pipelines added. A child is ended with SIGTERM, then SIGKILL after
 * ten seconds.
 */
#include "display_process.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX headers leave environ undeclared; mergedEnvironment walks it as a null-terminated array of
// NAME=value strings.
extern char **environ;

namespace {

// The outer displays' feature clips live in a fixed directory. With the
// test media named in CABIN_TEST_OUTER_MEDIA (and as root), a display sees
// them there in a mount namespace of its own, and decodes them in software
// unless the caller chose other pipelines.
const char *const OUTER_MEDIA_DIR = "/opt/Outerscreen/video";
// Each pipeline is a whole NAME=value entry; ChildProcess takes the text before the first '=' as
// the name and adds the entry only when the caller has not set it.
const char *const SOFTWARE_TILE_PIPELINE =
    "AUSSEN_GST_PIPELINE=urisourcebin uri=\"%1%2\" ! parsebin ! queue ! decodebin3 ! videoconvert ! qtvideosink";
const char *const SOFTWARE_FULLSCREEN_PIPELINE =
    "AUSSEN_GST_FS_PIPELINE=urisourcebin uri=\"%1\" ! parsebin name=dmux dmux. ! queue ! decodebin3 ! videoconvert ! "
    "qtvideosink dmux. ! queue ! decodebin3 ! audioconvert ! pulsesink";

// Empty unless the variable is non-empty and the user id is 0, as the bind mount needs root; an
// empty result turns off both the namespace and the pipelines.
std::string outerMedia()
{
    const char *media = getenv("CABIN_TEST_OUTER_MEDIA");
    return media && *media && getuid() == 0 ? std::string(media) : std::string();
}

// The trailing '=' is compared too, so PATHX=1 does not count when looking for PATH.
bool hasVariable(const std::vector<std::string> &environment, const std::string &name)
{
    for (const std::string &e : environment)
        if (e.compare(0, name.size() + 1, name + "=") == 0)
            return true;
    return false;
}

// environ with the NAME=value entries of extra replacing those of the same name.
std::vector<std::string> mergedEnvironment(const std::vector<std::string> &extra)
{
    std::vector<std::string> merged;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // The name keeps its '=', so an extra HOME=/x replaces HOME=/root, while HOMEDIR=/y leaves
        // it in place.
        const std::string name = text.substr(0, text.find('=') + 1);
        bool replaced = false;
        for (const std::string &e : extra)
            replaced = replaced || e.compare(0, name.size(), name) == 0;
        if (!replaced)
            merged.push_back(text);
    }
    merged.insert(merged.end(), extra.begin(), extra.end());
    return merged;
}

}  // namespace

std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns "" when popen fails; the command's exit status is not looked at.
std::string commandOutput(const std::string &command)
{
    std::string output;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        output.append(buffer, n);
    pclose(pipe);
    return output;
}

// mkdtemp rewrites the X characters in place, so it needs a writable NUL-terminated copy; "" comes
// back on failure.
std::string makeTempDir()
{
    const char *base = getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/cabin-startup-XXXXXX";
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    return mkdtemp(path.data()) ? std::string(path.data()) : std::string();
}

// Xvfb writes its display number and a newline to the -displayfd descriptor; running() stays false
// if the pipe, the fork or the start fails.
XServer::XServer(int width, int height)
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(fds[1]);
    m_pid = fork();
    if (m_pid == 0) {
        close(fds[0]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    // Closing the parent's write end means a server that dies before writing gives end of file
    // instead of a read that never returns.
    close(fds[1]);
    char number[32] = {};
    size_t used = 0;
    ssize_t n;
    // Reads at most 31 bytes, keeping the terminating zero, and stops at the first newline.
    while (used < sizeof(number) - 1 && (n = read(fds[0], number + used, sizeof(number) - 1 - used)) > 0) {
        used += static_cast<size_t>(n);
        if (memchr(number, '\n', used))
            break;
    }
    close(fds[0]);
    if (m_pid < 0 || !memchr(number, '\n', used)) {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        m_pid = -1;
        return;
    }
    // A reply of "5\n" gives the display ":5".
    m_display = ":" + std::string(number, strcspn(number, "\n"));
    // The number comes as soon as the server listens; on a busy machine a
    // program started at once has been refused. Wait until it answers.
    const std::string probe = "xdpyinfo -display " + m_display + " >/dev/null 2>&1";
    // Probes every 100 ms; after 300 failures, about 30 seconds, or once the server has exited,
    // the server is given up.
    for (int tries = 0; std::system(probe.c_str()) != 0; ++tries) {
        const bool ended = waitpid(m_pid, nullptr, WNOHANG) == m_pid;
        if (ended || tries == 300) {
            if (!ended) {
                kill(m_pid, SIGTERM);
                waitpid(m_pid, nullptr, 0);
            }
            m_pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

XServer::~XServer()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

// A window counts only when xwininfo reports it viewable; its maximum size comes from the
// WM_NORMAL_HINTS that xprop prints.
std::vector<TopLevelWindow> viewableWindows(const std::string &display)
{
    // Lines like:  0x200007 "t73-innerscreen": ("t73" "t73")  1280x800+0+0  +0+0
    static const std::regex child(R"re(^\s+(0x[0-9a-f]+) (?:"([^"]*)"|\(has no name\)).*\s(\d+)x(\d+)[+-]\d+[+-]\d+\s)re");
    std::vector<TopLevelWindow> windows;
    std::istringstream lines(commandOutput("xwininfo -display " + display + " -root -children 2>/dev/null"));
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (!std::regex_search(line, match, child))
            continue;
        const std::string info = commandOutput("xwininfo -display " + display + " -id " + match[1].str() + " 2>/dev/null");
        if (info.find("Map State: IsViewable") == std::string::npos)
            continue;
        static const std::regex maximum(R"re(program specified maximum size: (\d+) by (\d+))re");
        const std::string hints = commandOutput("xprop -display " + display + " -id " + match[1].str() +
                                                " WM_NORMAL_HINTS 2>/dev/null");
        std::smatch size;
        const bool bounded = std::regex_search(hints, size, maximum);
        // A window with no name gives an empty title; the sample line gives 1280 by 800, and -1
        // for both maxima when no maximum is set.
        windows.push_back({match[2].str(), std::stoi(match[3].str()), std::stoi(match[4].str()),
                           bounded ? std::stoi(size[1].str()) : -1, bounded ? std::stoi(size[2].str()) : -1});
    }
    return windows;
}

ChildProcess::ChildProcess(const std::string &program, const std::vector<std::string> &environment,
                           const std::string &outputDir)
    : m_stderrPath(outputDir + "/stderr")
{
    const std::string stdoutPath = outputDir + "/stdout";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both files are truncated and owner-only, so each run starts them afresh.
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, m_stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    const std::string media = outerMedia();
    std::vector<std::string> extra = environment;
    // The pipelines are added only with test media, and never over a name the caller passed.
    if (!media.empty()) {
        for (const char *pipeline : {SOFTWARE_TILE_PIPELINE, SOFTWARE_FULLSCREEN_PIPELINE}) {
            const std::string text = pipeline;
            if (!hasVariable(environment, text.substr(0, text.find('='))))
                extra.push_back(text);
        }
    }
    const std::vector<std::string> env = mergedEnvironment(extra);
    std::vector<char *> envp;
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    // unshare and the shell exec the program: its process id stays this one.
    const std::string bind = std::string("mkdir -p ") + OUTER_MEDIA_DIR + " && mount --bind \"$1\" " +
                             OUTER_MEDIA_DIR + " && exec \"$0\"";
    // With media, sh -c gets the program as $0 and the media path as $1, which the bind command
    // uses.
    std::vector<std::string> args = {program};
    if (!media.empty())
        args = {"/usr/bin/unshare", "-m", "/bin/sh", "-c", bind, program, media};
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    // argv[0] is used as a path without a PATH search; a failed spawn leaves m_pid at -1, which
    // makes later calls do nothing.
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess()
{
    terminate();
}

// Only the first successful wait reports a status; the call polls every 20 ms, and a child killed
// by SIGTERM (15) reports 143.
bool ChildProcess::wait(int timeoutMs, int *status)
{
    if (m_pid <= 0 || m_ended)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int raw = 0;
        if (waitpid(m_pid, &raw, WNOHANG) == m_pid) {
            m_ended = true;
            *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void ChildProcess::terminate()
{
    // m_ended keeps a reaped pid, which may have been reused, from being signalled again.
    if (m_pid <= 0 || m_ended)
        return;
    kill(m_pid, SIGTERM);
    int status;
    if (!wait(10000, &status)) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_ended = true;
    }
}

std::string ChildProcess::standardError() const
{
    return readFile(m_stderrPath);
}

// After the process is reaped the file is gone and the text is empty.
std::string ChildProcess::maps() const
{
    return readFile("/proc/" + std::to_string(m_pid) + "/maps");
}
