// centrald-sim: serves the frame protocol on a unix socket and takes control
// lines on a second one; "centrald-sim ctl" sends one control line.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "cabin.h"
#include "sim_state.h"
#include "unix_socket.h"

namespace {

// A control line longer than 1 MiB that has no newline yet gets an error answer, and the
// connection is closed.
constexpr size_t MAX_LINE = 1u << 20;
// An idle control client is cut after 5 s. Control connections are served one at a time on the
// main loop, so an idle client blocks every other control client until then.
constexpr int CONTROL_TIMEOUT_S = 5;

constexpr int DEFAULT_READY_DELAY_MS = 1000;

const char USAGE[] =
    "usage: centrald-sim --socket PATH [--control CTLPATH] [--config FILE] [--ready-after MS]\n"
    "       centrald-sim ctl CTLPATH LINE\n"
    "       centrald-sim --help\n";

const char LINE_LANGUAGE[] =
    "\n"
    "Serves centrald's frame protocol on PATH and control lines on CTLPATH\n"
    "(default PATH.ctl) until SIGTERM, SIGINT or the line \"quit\". FILE holds\n"
    "control lines, applied before the first client connects. SV_PILL_CONFIG_READY\n"
    "turns true MS milliseconds after the start (default 1000).\n"
    "\n"
    "Control lines (ids are numbers or the SV_ names of client/statevals.def):\n"
    "  set ID VALUE | get ID | notify ID | journal | journal-clear\n"
    "  fail KIND [command=HEX] [id=ID] [times=N] [arg=N] [notify=ID]\n"
    "       KIND: error wrong-ok bad-magic delay partial-close notify-first no-answer\n"
    "  clear-faults | auth CODE LEVEL | on-action ID ID VALUE | restart | quit\n"
    "set keeps any value of the id's type, as centrald's own changes; the bounds\n"
    "of the cabin apply to a display's writes. auth: CODE digits, LEVEL 1 to 3.\n"
    "\n"
    "Cabin lines (TYPE: info warn err permission laundry daliinit or a number;\n"
    "USER: block blocksm confirm yesno cancel reauth or a number):\n";

// Says what was wrong, then the usage.
int usage(const std::string &reason)
{
    // Usage errors exit with 2, apart from the runtime failures, which exit with 1.
    fprintf(stderr, "centrald-sim: %s\n", reason.c_str());
    fputs(USAGE, stderr);
    return 2;
}

int help()
{
    fputs(USAGE, stdout);
    fputs(LINE_LANGUAGE, stdout);
    fputs(sim_cabin_usage().c_str(), stdout);
    return 0;
}

// Counts newlines plus one. "a\nb" gives 2 and "" gives 0, while a trailing newline adds an empty
// last line ("a\n" gives 2).
size_t count_lines(const std::string &text)
{
    if (text.empty())
        return 0;
    size_t lines = 1;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

// The answer on the wire: "ok N" and N lines, or "error: MESSAGE".
std::string wire_answer(int ok, const std::string &answer)
{
    if (!ok)
        return "error: " + answer + "\n";
    // An answer "x\ny" is sent as "ok 2\nx\ny\n"; an empty answer is sent as "ok 0\n" alone.
    std::string text = "ok " + std::to_string(count_lines(answer)) + "\n";
    return answer.empty() ? text : text + answer + "\n";
}

// Runs on the caller's thread. It splits received bytes on newlines and answers each line in
// order, until end of stream, a receive error or timeout, a send failure, "quit", or an overlong
// line.
void serve_control_connection(Sim *sim, int fd)
{
    timeval timeout = {CONTROL_TIMEOUT_S, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    std::string pending;
    char chunk[4096];
    bool open = true;
    while (open && !sim_quit_requested(sim)) {
        ssize_t got = recv(fd, chunk, sizeof(chunk), 0);
        // recv gives 0 when the peer shuts down and -1 on an error or on the SO_RCVTIMEO timeout.
        // Either way reading stops, but a buffered partial line still runs once.
        if (got <= 0) {
            open = false;
            if (pending.empty())
                break;
            pending += '\n';  // a last line without its newline
        } else {
            pending.append(chunk, (size_t)got);
        }
        size_t end;
        // Runs every complete line already buffered. The quit check keeps later lines of the same
        // chunk from running after "quit".
        while ((end = pending.find('\n')) != std::string::npos && !sim_quit_requested(sim)) {
            std::string answer;
            int ok = sim_control(sim, pending.substr(0, end), &answer);
            pending.erase(0, end + 1);
            std::string reply = wire_answer(ok, answer);
            // SIGPIPE is ignored in run_server, so a client that has gone away shows up here as a
            // failed send and not as a signal.
            if (!send_all(fd, reply.data(), reply.size()))
                open = false;
        }
        // Checked only after all complete lines are consumed, so pending holds just the
        // unterminated tail.
        if (pending.size() > MAX_LINE) {
            std::string reply = wire_answer(0, "line too long");
            send_all(fd, reply.data(), reply.size());
            break;
        }
    }
    close(fd);
}

int run_server(const std::string &socket_path, std::string control_path, const char *config_path,
               int ready_delay_ms)
{
    // Defaults the control socket to the frame socket's path with ".ctl" appended.
    if (control_path.empty())
        control_path = socket_path + ".ctl";
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // Blocked before any thread starts, so only the signalfd sees them.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Without this, writing to a closed client socket would kill the process instead of making
    // send fail.
    signal(SIGPIPE, SIG_IGN);
    // Turns SIGTERM and SIGINT into a readable descriptor that poll can watch next to the control
    // socket.
    int signal_fd = signalfd(-1, &signals, SFD_CLOEXEC);
    if (signal_fd < 0) {
        perror("centrald-sim: signalfd");
        return 1;
    }
    Sim *sim = sim_start(socket_path.c_str(), config_path, ready_delay_ms);
    if (!sim)
        return 1;
    std::string error;
    int control_fd = unix_listen(control_path, &error);
    if (control_fd < 0) {
        fprintf(stderr, "centrald-sim: %s\n", error.c_str());
        sim_stop(sim);
        return 1;
    }
    printf("centrald-sim: serving %s, control %s\n", socket_path.c_str(), control_path.c_str());
    fflush(stdout);
    pollfd fds[2] = {{signal_fd, POLLIN, 0}, {control_fd, POLLIN, 0}};
    // "quit" sets the flag inside a control connection, and the flag is checked here once that
    // connection has been served.
    while (!sim_quit_requested(sim)) {
        if (poll(fds, 2, -1) < 0 && errno != EINTR) {
            perror("centrald-sim: poll");
            break;
        }
        // Any event on the signalfd ends the loop. The signal is never read, and the cleanup below
        // runs.
        if (fds[0].revents)
            break;
        if (fds[1].revents) {
            // A second control client waits in the listen backlog until serve_control_connection
            // returns for the first.
            int fd = accept4(control_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0)
                serve_control_connection(sim, fd);
        }
    }
    // The control socket is closed and unlinked before sim_stop, so no new control line arrives
    // during shutdown.
    close(control_fd);
    unlink(control_path.c_str());
    close(signal_fd);
    sim_stop(sim);
    return 0;
}

// Sends one line, then reads the whole reply until the server closes. It prints the body after the
// "ok N" status line, or prints the status line to stderr and returns 1.
int run_ctl(const char *control_path, const char *line)
{
    // One line is one command: a newline would smuggle in more.
    if (strchr(line, '\n')) {
        fprintf(stderr, "centrald-sim: a control line must not hold a newline\n");
        return 2;
    }
    std::string error;
    int fd = unix_connect(control_path, &error);
    if (fd < 0) {
        fprintf(stderr, "centrald-sim: %s\n", error.c_str());
        return 1;
    }
    std::string request = std::string(line) + "\n";
    std::string reply;
    char chunk[4096];
    ssize_t got = 0;
    if (send_all(fd, request.data(), request.size())) {
        // Half-closes the write side, so the server's recv returns 0 after this line and the
        // server closes the connection, which ends the read loop below.
        shutdown(fd, SHUT_WR);
        while ((got = recv(fd, chunk, sizeof(chunk), 0)) > 0)
            reply.append(chunk, (size_t)got);
    }
    close(fd);
    size_t end = reply.find('\n');
    // A reply with no newline has no status line, which covers both an empty reply and a failed
    // send.
    if (end == std::string::npos) {
        fprintf(stderr, "centrald-sim: no answer from %s\n", control_path);
        return 1;
    }
    std::string status = reply.substr(0, end);
    // Anything but "ok N", for example an "error: ..." line, is a failure.
    if (status.compare(0, 3, "ok ") != 0) {
        fprintf(stderr, "centrald-sim: %s\n", status.c_str());
        return 1;
    }
    fwrite(reply.data() + end + 1, 1, reply.size() - end - 1, stdout);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && strcmp(argv[1], "ctl") == 0) {
        if (argc == 4)
            return run_ctl(argv[2], argv[3]);
        // argc 2 lacks the path, argc 3 lacks the line, and 5 or more means the line was split
        // over several arguments.
        return usage(argc < 3   ? "ctl needs a control path and a line"
                     : argc < 4 ? "ctl needs a line after the control path"
                                : "ctl sends one line: quote it as one argument");
    }
    if (argc == 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0))
        return help();
    std::string socket_path, control_path;
    const char *config_path = nullptr;
    int ready_delay_ms = DEFAULT_READY_DELAY_MS;
    // Every argument must be a known option followed by its value. A repeated option overrides the
    // earlier one.
    for (int i = 1; i < argc; i++) {
        std::string option = argv[i];
        if (option != "--socket" && option != "--control" && option != "--config" && option != "--ready-after")
            return usage((option.compare(0, 1, "-") == 0 ? "unknown option: " : "unexpected argument: ") + option);
        if (i + 1 >= argc)
            return usage(option + " needs a value");
        const char *value = argv[++i];
        uint64_t number;
        // --ready-after accepts 0 to INT32_MAX. With 0, sim_start sets SV_PILL_CONFIG_READY before
        // listening and starts no timer thread.
        if (option == "--socket")
            socket_path = value;
        else if (option == "--control")
            control_path = value;
        else if (option == "--config")
            config_path = value;
        else if (sim_parse_number(value, 0, INT32_MAX, &number))
            ready_delay_ms = (int)number;
        else
            return usage("--ready-after takes milliseconds: " + std::string(value));
    }
    // Every other option has a default; the frame socket path does not.
    if (socket_path.empty())
        return usage("--socket PATH is missing");
    return run_server(socket_path, control_path, config_path, ready_delay_ms);
}
