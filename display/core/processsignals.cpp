/*
 * Sets SIGPIPE to ignored and installs a SIGCHLD handler that restarts interrupted calls and
 * ignores stopped children.
 */
#include "processsignals.h"

#include <cerrno>
#include <csignal>
#include <sys/wait.h>

void reapChildren(int)
{
    // waitpid can overwrite the errno of the interrupted code.
    const int savedErrno = errno;
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    errno = savedErrno;
}

void installSignalHandlers()
{
    signal(SIGPIPE, SIG_IGN);
    struct sigaction action = {};
    action.sa_handler = reapChildren;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigaction(SIGCHLD, &action, nullptr);
}
