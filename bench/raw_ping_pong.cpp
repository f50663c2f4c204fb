/*
 * Sets up a connected unix stream socket pair whose second end is served by a thread that echoes
 * every IPC_FRAME_SIZE-byte frame back. A round trip sends one zeroed frame on the first end and
 * reads the echo. Stopping shuts the first end down, so the echo thread's receive fails and the
 * thread ends before the join.
 */
#include "raw_ping_pong.h"

#include <cstdint>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "client.h"

struct RawPingPong {
    int fds[2];
    std::thread echo;
};

namespace {

// Loops until exactly IPC_FRAME_SIZE bytes have moved, because send and recv may move fewer; 0 on
// an error or a closed peer.
int transfer(int fd, uint8_t *bytes, bool sending)
{
    size_t done = 0;
    while (done < IPC_FRAME_SIZE) {
        ssize_t n = sending ? send(fd, bytes + done, IPC_FRAME_SIZE - done, 0)
                            : recv(fd, bytes + done, IPC_FRAME_SIZE - done, 0);
        if (n <= 0)
            return 0;
        done += (size_t)n;
    }
    return 1;
}

}  // namespace

RawPingPong *raw_ping_pong_start(void)
{
    auto *ping_pong = new RawPingPong;
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ping_pong->fds) != 0) {
        delete ping_pong;
        return nullptr;
    }
    ping_pong->echo = std::thread([fd = ping_pong->fds[1]] {
        uint8_t bytes[IPC_FRAME_SIZE];
        while (transfer(fd, bytes, false) && transfer(fd, bytes, true)) {
        }
    });
    return ping_pong;
}

int raw_ping_pong_round_trip(RawPingPong *ping_pong)
{
    uint8_t bytes[IPC_FRAME_SIZE] = {};
    return transfer(ping_pong->fds[0], bytes, true) && transfer(ping_pong->fds[0], bytes, false);
}

void raw_ping_pong_stop(RawPingPong *ping_pong)
{
    // Shutting down before join is what ends the echo loop; a join without it would block for
    // good.
    shutdown(ping_pong->fds[0], SHUT_RDWR);
    ping_pong->echo.join();
    close(ping_pong->fds[0]);
    close(ping_pong->fds[1]);
    delete ping_pong;
}
