/*
 * Opens the listening unix stream socket for commands. A socket file left at the path is removed
 * first, the path length is checked against sun_path, and bind runs under a temporary umask so the
 * new file gets owner-only permissions. Each failure is logged, closes the descriptor and returns
 * -1.
 */
#include "command_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

void socket_path_remove(const char *path)
{
    struct stat st;
    // lstat reports a symlink as a link, so a link that points to a socket is left in place.
    if (lstat(path, &st) == 0 && S_ISSOCK(st.st_mode))
        unlink(path);
}

int command_socket_open(const char *path)
{
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        syslog(LOG_ERR, "Failed to create unix socket: %s", strerror(errno));
        return -1;
    }
    socket_path_remove(path);
    syslog(LOG_INFO, "creating local unix socket: %s", path);
    struct sockaddr_un address;
    memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (strlen(path) >= sizeof(address.sun_path)) {
        syslog(LOG_ERR, "Failed to connect unix socket: path too long");
        close(fd);
        return -1;
    }
    memcpy(address.sun_path, path, strlen(path));
    // Only centrald's user may send commands: the socket file is created 0600.
    mode_t old_mask = umask(0177);
    int bound = bind(fd, reinterpret_cast<struct sockaddr *>(&address), sizeof(address));
    // Saved at once, so restoring the umask cannot change the value that is logged.
    int bind_errno = errno;
    umask(old_mask);
    if (bound != 0) {
        syslog(LOG_ERR, "Failed to bind unix socket: %s", strerror(bind_errno));
        close(fd);
        return -1;
    }
    if (listen(fd, 5) != 0) {
        syslog(LOG_ERR, "Failed to listen unix socket: %s", strerror(errno));
        close(fd);
        return -1;
    }
    return fd;
}
