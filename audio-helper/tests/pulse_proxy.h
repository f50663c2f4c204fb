// A unix socket in front of the test run's PulseAudio server that passes one
// client's bytes both ways until it is cut, which loses the server for that
// client. Shared memory cannot pass through it: the client is given a
// configuration without it.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <string>
#include <thread>

struct PulseProxy {
    std::string path;         // the proxy's socket
    std::string client_conf;  // PULSE_CLIENTCONFIG for the client
    int listen_fd = -1;
    std::atomic<bool> cut{false};
    // When set, the server is lost the moment the client has become ready:
    // the client process is stopped, given the answer that makes it ready,
    // cut off and let go on, so that it sees both at once.
    std::atomic<pid_t> lose_at_ready{0};
    std::thread thread;
};

// Listens at dir/pulse-proxy and writes dir/pulse-client.conf. 0 on failure.
int pulse_proxy_start(PulseProxy *proxy, const std::string &dir);
// Closes the client's connection and the proxy.
void pulse_proxy_cut(PulseProxy *proxy);
