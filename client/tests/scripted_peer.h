// A raw peer on a unix socket for byte-exact protocol tests: it records
// every request as sent and answers with whatever bytes the test scripts.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client.h"

using Bytes = std::vector<uint8_t>;

// The frame bytes of an answer from the daemon side.
Bytes answer_frame(uint16_t code, uint64_t value = 0, const char *text = nullptr, uint16_t id = 0,
                   uint8_t level = 0);
Bytes notification_frame(uint16_t id);

class ScriptedPeer {
public:
    // Given the request frame, returns the bytes to send back.
    using Script = std::function<Bytes(const IpcFrame &request)>;

    ScriptedPeer();
    ~ScriptedPeer();

    // Points the client library at this peer (VYR_SOCKPATH).
    void listen(Script script);
    // Request frames and set-buffer payloads as received, in order.
    std::vector<Bytes> requests();
    std::vector<Bytes> payloads();
    // Sends bytes outside any request, once a client is connected.
    void push(const Bytes &bytes);
    // Closes the current connection (a daemon restart).
    void hang_up();
    // Closes each connection right after its next replies.
    void hang_up_after_reply(bool on);

private:
    void serve();

    std::string dir_, path_;
    int listen_fd_ = -1;
    int conn_fd_ = -1;
    Script script_;
    std::mutex mutex_;
    std::condition_variable connected_;
    std::vector<Bytes> requests_, payloads_;
    std::thread thread_;
    bool stopping_ = false;
    bool hang_up_after_reply_ = false;
};

// A unique temporary socket path in a fresh directory; removed by the caller.
std::string temporary_socket_path(std::string *dir);
