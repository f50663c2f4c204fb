/*
 * Opens, connects and moves bytes over unix-domain stream sockets. unix_listen uses unix_connect
 * to tell a socket file that no server answers on any more from one that a live server still
 * answers on, and it unlinks only the first kind before it binds. send_all and recv_all loop over
 * partial transfers and retry after EINTR, so callers deal only in whole buffers and a plain 1 or
 * 0.
 */
#include "unix_socket.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

int make_address(const std::string &path, sockaddr_un *address, std::string *error)
{
    memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    // sun_path needs room for a terminating zero, so the path may be at most sizeof(sun_path) - 1
    // bytes long; memset above supplies that zero.
    if (path.empty() || path.size() >= sizeof(address->sun_path)) {
        *error = "socket path empty or longer than " + std::to_string(sizeof(address->sun_path) - 1) +
                 " bytes: " + path;
        return 0;
    }
    memcpy(address->sun_path, path.c_str(), path.size());
    return 1;
}

std::string system_error(const std::string &what, const std::string &path)
{
    return what + " " + path + ": " + strerror(errno);
}

}  // namespace

int unix_listen(const std::string &path, std::string *error)
{
    sockaddr_un address;
    if (!make_address(path, &address, error))
        return -1;
    struct stat info;
    // A path that does not exist goes straight to socket and bind; only an existing path needs the
    // checks below.
    if (lstat(path.c_str(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode)) {
            *error = "not a socket, left alone: " + path;
            return -1;
        }
        // Only a socket nobody serves any more is taken over.
        std::string ignored;
        // A successful connect is the liveness test: it means a server still accepts on this path.
        // A refused connect means the socket file is stale.
        int live = unix_connect(path, &ignored);
        if (live >= 0) {
            close(live);
            *error = "another server answers on " + path + "; left alone";
            return -1;
        }
        // The unlink result is not checked; if it fails, bind below fails and reports the error
        // with errno.
        unlink(path.c_str());
    }
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = system_error("cannot create socket for", path);
        return -1;
    }
    // Up to 16 connections can wait to be accepted; the fd is closed on either failure, so nothing
    // leaks.
    if (bind(fd, (const sockaddr *)&address, sizeof(address)) != 0 || listen(fd, 16) != 0) {
        *error = system_error("cannot listen on", path);
        close(fd);
        return -1;
    }
    return fd;
}

int unix_connect(const std::string &path, std::string *error)
{
    sockaddr_un address;
    if (!make_address(path, &address, error))
        return -1;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = system_error("cannot create socket for", path);
        return -1;
    }
    if (connect(fd, (const sockaddr *)&address, sizeof(address)) != 0) {
        *error = system_error("cannot connect to", path);
        close(fd);
        return -1;
    }
    return fd;
}

int send_all(int fd, const void *data, size_t length)
{
    const char *bytes = (const char *)data;
    while (length > 0) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of SIGPIPE.
        ssize_t sent = send(fd, bytes, length, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        // A return of 0 is treated as failure too, so the loop cannot spin forever without making
        // progress.
        if (sent <= 0)
            return 0;
        bytes += sent;
        length -= (size_t)sent;
    }
    return 1;
}

int recv_all(int fd, void *data, size_t length)
{
    char *bytes = (char *)data;
    while (length > 0) {
        ssize_t got = recv(fd, bytes, length, 0);
        if (got < 0 && errno == EINTR)
            continue;
        // 0 means the peer closed before length bytes came; bytes already received stay in the
        // buffer, but the call still reports failure.
        if (got <= 0)
            return 0;
        bytes += got;
        length -= (size_t)got;
    }
    return 1;
}
