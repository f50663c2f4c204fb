// Runs centrald-audio as a real process against an in-process daemon
// stand-in and a child table in a memfd, in a private temporary directory.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "sim.h"

struct HelperProcess {
    std::string dir;          // mkdtemp directory, removed with its files
    std::string daemon_path;  // the stand-in's socket
    std::string socket_path;  // the helper's command socket
    std::string log_path;     // the helper's stderr
    // Shown to the helper alone as /run/pulse/native (empty: an empty
    // /run/pulse); the test run's private server by default.
    std::string pulse_socket;
    std::string audio_dir;    // shown to the helper alone as /audio; empty: none
    Sim *sim = nullptr;
    SimChildTable *table = nullptr;
    pid_t pid = -1;
};

// Starts the stand-in (equipment configuration ready or not) and a 216-byte
// child table. 0 on failure.
int helper_setup(HelperProcess *helper, bool config_ready);
// Kills a helper still running, stops the stand-in, removes the directory.
void helper_teardown(HelperProcess *helper);

// Starts the helper, in a mount namespace of its own (see pulse_socket and
// audio_dir), with args (none: the command socket path) and the
// environment of the test plus env (name, value; an empty value unsets).
// The helper's pid is registered in slot 1 of the table, slot 0 is in use
// by another process.
int helper_spawn(HelperProcess *helper, const std::vector<std::pair<std::string, std::string>> &env = {},
                 const std::vector<std::string> *args = nullptr);
// Waits up to timeout_ms for the helper to end: its exit code, or -1 when
// it did not end or ended by a signal.
int helper_wait_exit(HelperProcess *helper, int timeout_ms);
// The helper's stderr so far.
std::string helper_log(const HelperProcess *helper);
// Waits up to timeout_ms until the log holds text.
bool helper_wait_log(const HelperProcess *helper, const std::string &text, int timeout_ms);
// Waits until the helper has finished start-up and serves its socket.
bool helper_wait_serving(HelperProcess *helper, int timeout_ms);
// A command connection to the helper, or -1.
int helper_connect(const HelperProcess *helper);
// Waits up to timeout_ms for the heartbeat of slot 1 to change from `from`.
bool helper_wait_heartbeat_change(const HelperProcess *helper, int64_t from, int timeout_ms, int64_t *now);
