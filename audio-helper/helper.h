// Process-wide state of the audio helper and its two ways out.
#pragma once

struct Helper {
    const char *socket_path = nullptr;  // removed again on the way out
    int listen_fd = -1;
    int connection_fd = -1;  // -1 while no command connection is open
    int next_track_fd = -1;  // eventfd the playback thread writes at a track's end
    int quit_fd = -1;        // signalfd of SIGQUIT and SIGTERM
    int exit_code = 1;       // 0 only after the exit command
};

// Blocks SIGQUIT and SIGTERM for every thread to come and takes them through
// a signalfd, ignores SIGHUP, SIGINT and SIGPIPE, and asks for SIGQUIT when
// the parent (centrald) dies. 0 on failure (logged).
int quit_signals_install(Helper *helper);
// Runs the quit path when SIGQUIT or SIGTERM is pending; returns otherwise.
void quit_if_signalled(Helper *helper);

// Exit path: connection, audio machinery, daemon connection, descriptors,
// socket path and child table released; ends with helper->exit_code.
[[noreturn]] void helper_exit(Helper *helper);

// Serves the command socket until a way out is taken.
[[noreturn]] void main_loop_run(Helper *helper);
