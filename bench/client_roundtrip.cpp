// Round trips per second of client_get_int against the in-process daemon
// stand-in, beside a raw 232-byte ping-pong over a unix socket pair.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "client.h"
#include "sim.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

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

double raw_ping_pong(int rounds)
{
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
        return 0;
    std::thread echo([fd = fds[1]] {
        uint8_t bytes[IPC_FRAME_SIZE];
        while (transfer(fd, bytes, false) && transfer(fd, bytes, true)) {
        }
    });
    uint8_t bytes[IPC_FRAME_SIZE] = {};
    Clock::time_point start = Clock::now();
    for (int i = 0; i < rounds; i++)
        if (!transfer(fds[0], bytes, true) || !transfer(fds[0], bytes, false))
            return 0;
    double rate = rounds / seconds_since(start);
    shutdown(fds[0], SHUT_RDWR);
    echo.join();
    close(fds[0]);
    close(fds[1]);
    return rate;
}

double client_round_trips(int rounds)
{
    uint32_t value;
    Clock::time_point start = Clock::now();
    for (int i = 0; i < rounds; i++)
        if (!client_get_int(SV_LANGUAGE, &value))
            return 0;
    return rounds / seconds_since(start);
}

}  // namespace

int main(int argc, char **argv)
{
    int rounds = argc > 1 ? atoi(argv[1]) : 100000;
    char dir[] = "/tmp/cabin-bench-XXXXXX";
    if (!mkdtemp(dir))
        return 1;
    std::string path = std::string(dir) + "/socket";
    Sim *sim = sim_start(path.c_str());
    if (!sim)
        return 1;
    setenv("VYR_SOCKPATH", path.c_str(), 1);

    client_round_trips(rounds / 10);  // warm up, connect
    raw_ping_pong(rounds / 10);
    double client_rate = client_round_trips(rounds);
    double raw_rate = raw_ping_pong(rounds);

    printf("client_get_int round trips: %10.0f /s\n", client_rate);
    printf("raw 232-byte ping-pong:     %10.0f /s\n", raw_rate);
    printf("raw / client:               %10.2f (target <= 1.50)\n", client_rate > 0 ? raw_rate / client_rate : 0);

    client_close();
    sim_stop(sim);
    rmdir(dir);
    return client_rate > 0 && raw_rate > 0 ? 0 : 1;
}
