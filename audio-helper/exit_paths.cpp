#include <signal.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "audio_release.h"
#include "client.h"
#include "command_socket.h"
#include "heartbeat.h"
#include "gstplay.h"
#include "helper.h"
#include "mute_timer.h"
#include "studio.h"

namespace {

void close_descriptor(int *fd)
{
    if (*fd >= 0)
        close(*fd);
    *fd = -1;
}

// What both ways out share after their own first steps; only the exit path
// closes the next-track descriptor.
void release_common(Helper *helper, bool close_next_track)
{
    // A running pulse ends first, or a studio output would stay switched on.
    studio_wait_pulse();
    audio_release();
    client_close();
    if (close_next_track)
        close_descriptor(&helper->next_track_fd);
    close_descriptor(&helper->listen_fd);
    socket_path_remove(helper->socket_path);
    heartbeat_release();
    close_descriptor(&helper->quit_fd);
}

// The playback thread, the connection and the next-track descriptor are
// left to the end of the process on this way out.
[[noreturn]] void helper_quit(Helper *helper, int signal_number)
{
    syslog(LOG_INFO, "audio helper quit on signal %d", signal_number);
    release_common(helper, false);
    exit(1);
}

}  // namespace

int quit_signals_install(Helper *helper)
{
    sigset_t quit_set;
    sigemptyset(&quit_set);
    sigaddset(&quit_set, SIGQUIT);
    sigaddset(&quit_set, SIGTERM);
    signal(SIGHUP, SIG_IGN);
    signal(SIGINT, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);
    if (sigprocmask(SIG_BLOCK, &quit_set, nullptr) != 0 ||
        (helper->quit_fd = signalfd(-1, &quit_set, SFD_NONBLOCK | SFD_CLOEXEC)) < 0) {
        syslog(LOG_ERR, "Failed to install quit signal handler: %s", strerror(errno));
        return 0;
    }
    if (prctl(PR_SET_PDEATHSIG, SIGQUIT) != 0)
        syslog(LOG_ERR, "Failed to request parent death signal: %s", strerror(errno));
    return 1;
}

void quit_if_signalled(Helper *helper)
{
    struct signalfd_siginfo info;
    if (read(helper->quit_fd, &info, sizeof(info)) == static_cast<ssize_t>(sizeof(info)))
        helper_quit(helper, static_cast<int>(info.ssi_signo));
}

void helper_exit(Helper *helper)
{
    close_descriptor(&helper->connection_fd);
    gstplay_close();
    gstplay_release();
    mute_timer_close();
    release_common(helper, true);
    syslog(LOG_INFO, "audio helper exit...");
    exit(helper->exit_code);
}
