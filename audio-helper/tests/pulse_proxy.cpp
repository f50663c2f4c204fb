/*
 * Relays a single client's connection to the PulseAudio server named by a unix: PULSE_SERVER
 * through a socket of its own, on one thread, until pulse_proxy_cut sets cut and joins it. serve
 * accepts one client, then connects upstream and copies bytes both ways in 20 ms poll steps, so
 * cut is seen within a step. With lose_at_ready set, the server's bytes are split into packets so
 * the packet that makes the client ready can be delivered while that process is stopped, just
 * before the connection is shut down. pulse_proxy_start must run before the client connects.
 */
#include "pulse_proxy.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

const int POLL_STEP_MS = 20;

// Returns -1 on any failure, closing the socket it made. A path longer than sun_path allows is cut
// short.
int unix_socket(const std::string &path, bool listening)
{
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    auto *a = reinterpret_cast<struct sockaddr *>(&address);
    bool ready = fd >= 0 && (listening ? bind(fd, a, sizeof(address)) == 0 && listen(fd, 1) == 0
                                       : connect(fd, a, sizeof(address)) == 0);
    if (!ready && fd >= 0) {
        close(fd);
        fd = -1;
    }
    return fd;
}

// Passes what one side sends to the other; 0 when a side closed.
int pass(int from, int to)
{
    char chunk[65536];
    ssize_t got = recv(from, chunk, sizeof(chunk), 0);
    return got > 0 && send(to, chunk, static_cast<size_t>(got), MSG_NOSIGNAL) == got;
}

// Packets of the native protocol: a 20-byte descriptor whose first field is
// the payload length (big-endian), then the payload.
const size_t DESCRIPTOR_SIZE = 20;
// The server's second packet answers the client's name and makes it ready.
const int READY_PACKET = 2;

// Passes the server's packets to the client until the one that makes it
// ready, which the client gets while it is stopped and cut off; 0 then.
int pass_until_ready(PulseProxy *proxy, int upstream, int client, std::string *pending, int *packets)
{
    char chunk[65536];
    ssize_t got = recv(upstream, chunk, sizeof(chunk), 0);
    if (got <= 0)
        return 0;
    pending->append(chunk, static_cast<size_t>(got));
    while (pending->size() >= DESCRIPTOR_SIZE) {
        const auto *d = reinterpret_cast<const unsigned char *>(pending->data());
        // The first four bytes give the payload length, big-endian: 00 00 01 00 means 256, so the
        // packet is 276 bytes.
        size_t size = DESCRIPTOR_SIZE + ((size_t{d[0]} << 24) | (size_t{d[1]} << 16) | (size_t{d[2]} << 8) | d[3]);
        // An incomplete packet stays in pending until more bytes arrive.
        if (pending->size() < size)
            break;
        pid_t pid = proxy->lose_at_ready;
        bool ready = ++*packets == READY_PACKET;
        if (ready) {
            int status = 0;
            kill(pid, SIGSTOP);
            // WUNTRACED waits until the stop has taken effect, so the client cannot read the
            // packet before the shutdown.
            waitpid(pid, &status, WUNTRACED);
        }
        bool sent = send(client, pending->data(), size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
        pending->erase(0, size);
        if (ready) {
            // Shutting down after the send means the stopped client finds the packet and
            // end-of-stream together when it runs again.
            shutdown(client, SHUT_RDWR);
            kill(pid, SIGCONT);
            return 0;
        }
        if (!sent)
            return 0;
    }
    return 1;
}

void serve(PulseProxy *proxy, std::string server)
{
    int client = -1;
    while (client < 0 && !proxy->cut) {
        struct pollfd entry = {proxy->listen_fd, POLLIN, 0};
        if (poll(&entry, 1, POLL_STEP_MS) == 1)
            client = accept(proxy->listen_fd, nullptr, nullptr);
    }
    // Upstream is only connected once a client is there, and only one client is ever served.
    int upstream = client >= 0 ? unix_socket(server, false) : -1;
    std::string pending;
    int packets = 0;
    while (upstream >= 0 && !proxy->cut) {
        struct pollfd entries[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
        if (poll(entries, 2, POLL_STEP_MS) <= 0)
            continue;
        if (entries[0].revents && !pass(client, upstream))
            break;
        if (entries[1].revents && !(proxy->lose_at_ready != 0 ? pass_until_ready(proxy, upstream, client, &pending, &packets)
                                                               : pass(upstream, client)))
            break;
    }
    for (int fd : {client, upstream}) {
        if (fd >= 0)
            close(fd);
    }
}

}  // namespace

int pulse_proxy_start(PulseProxy *proxy, const std::string &dir)
{
    const char *server = getenv("PULSE_SERVER");
    if (server == nullptr || strncmp(server, "unix:", 5) != 0)
        return 0;
    proxy->path = dir + "/pulse-proxy";
    proxy->client_conf = dir + "/pulse-client.conf";
    // With shared memory and memfd off, all audio travels as socket bytes that the proxy relays.
    std::ofstream(proxy->client_conf) << "enable-shm = no\nenable-memfd = no\n";
    proxy->listen_fd = unix_socket(proxy->path, true);
    if (proxy->listen_fd < 0)
        return 0;
    proxy->thread = std::thread(serve, proxy, std::string(server + 5));
    return 1;
}

void pulse_proxy_cut(PulseProxy *proxy)
{
    proxy->cut = true;
    // The thread is joined before the listening socket is closed, so it never polls a closed
    // descriptor.
    if (proxy->thread.joinable())
        proxy->thread.join();
    if (proxy->listen_fd >= 0)
        close(proxy->listen_fd);
    proxy->listen_fd = -1;
}
