/*
 * Serves one unix-socket client at a time on a background thread and records what it sends. listen
 * binds a socket in a fresh temporary directory, points VYR_SOCKPATH at it and starts serve, which
 * accepts a connection, reads IPC_FRAME_SIZE request frames plus the value-sized payload after
 * each set-buffer frame, stores both and sends back whatever the script returns. mutex_ guards the
 * connection descriptor, the recorded lists and the flags, and replies and pushes are sent under
 * it; connected_ lets push wait for a client. The destructor sets stopping_ and shuts both sockets
 * so serve returns before the join.
 */
#include "scripted_peer.h"

#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

Bytes answer_frame(uint16_t code, uint64_t value, const char *text, uint16_t id, uint8_t level)
{
    IpcFrame frame;
    ipc_frame_init(&frame, code, id);
    frame.level = level;
    if (text)
        ipc_frame_set_text(&frame, text);
    // Assigned after the text, so the frame carries the given value.
    frame.value = value;
    Bytes bytes(IPC_FRAME_SIZE);
    ipc_frame_encode(&frame, bytes.data());
    return bytes;
}

Bytes notification_frame(uint16_t id)
{
    return answer_frame(IPC_NOTIFY_CHANGED, 0, nullptr, id);
}

std::string temporary_socket_path(std::string *dir)
{
    // mkdtemp creates the directory under a unique name; bind later creates the socket file inside
    // it.
    char pattern[] = "/tmp/cabin-test-XXXXXX";
    *dir = mkdtemp(pattern);
    return *dir + "/socket";
}

ScriptedPeer::ScriptedPeer()
{
    path_ = temporary_socket_path(&dir_);
}

ScriptedPeer::~ScriptedPeer()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set first so a connection accepted during shutdown is closed at once and serve returns.
        stopping_ = true;
    }
    // Shutting the listening socket makes a blocked accept fail, and hang_up ends the current
    // connection's receive, so the join below can finish.
    if (listen_fd_ >= 0)
        shutdown(listen_fd_, SHUT_RDWR);
    hang_up();
    if (thread_.joinable())
        thread_.join();
    // Closed only after the join, so serve never accepts on a released descriptor.
    if (listen_fd_ >= 0)
        close(listen_fd_);
    unlink(path_.c_str());
    rmdir(dir_.c_str());
}

void ScriptedPeer::listen(Script script)
{
    script_ = std::move(script);
    listen_fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // Copies at most sizeof - 1 bytes, leaving the zeroed last byte as terminator.
    strncpy(address.sun_path, path_.c_str(), sizeof(address.sun_path) - 1);
    if (bind(listen_fd_, (struct sockaddr *)&address, sizeof(address)) != 0 || ::listen(listen_fd_, 4) != 0)
        abort();
    // Set before serve starts, so the client's next connect reaches this path.
    setenv("VYR_SOCKPATH", path_.c_str(), 1);
    thread_ = std::thread(&ScriptedPeer::serve, this);
}

std::vector<Bytes> ScriptedPeer::requests()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::vector<Bytes> ScriptedPeer::payloads()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return payloads_;
}

void ScriptedPeer::push(const Bytes &bytes)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Blocks until serve has published an accepted connection.
    connected_.wait(lock, [this] { return conn_fd_ >= 0; });
    send(conn_fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void ScriptedPeer::hang_up()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (conn_fd_ >= 0)
        shutdown(conn_fd_, SHUT_RDWR);
}

void ScriptedPeer::hang_up_after_reply(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    hang_up_after_reply_ = on;
}

static bool receive_exactly(int fd, uint8_t *into, size_t length)
{
    while (length > 0) {
        // recv may return fewer bytes than asked; 0 (peer closed) or an error ends the read.
        ssize_t got = recv(fd, into, length, 0);
        if (got <= 0)
            return false;
        into += got;
        length -= (size_t)got;
    }
    return true;
}

void ScriptedPeer::serve()
{
    for (;;) {
        int fd = accept(listen_fd_, nullptr, nullptr);
        if (fd < 0)
            return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) {
                close(fd);
                return;
            }
            // Published under the lock and announced, so push and hang_up see it.
            conn_fd_ = fd;
        }
        connected_.notify_all();
        Bytes request(IPC_FRAME_SIZE);
        while (receive_exactly(fd, request.data(), request.size())) {
            IpcFrame frame;
            ipc_frame_decode(request.data(), &frame);
            Bytes payload;
            if (frame.code == IPC_CMD_SET_BUFFER) {
                // A set-buffer frame is followed by value bytes of payload; reading them here
                // keeps the next frame read aligned.
                payload.resize(frame.value);
                if (!receive_exactly(fd, payload.data(), payload.size()))
                    break;
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                requests_.push_back(request);
                if (frame.code == IPC_CMD_SET_BUFFER)
                    payloads_.push_back(payload);
            }
            // The script runs on this thread without the lock held.
            Bytes reply = script_(frame);
            std::lock_guard<std::mutex> lock(mutex_);
            send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
            if (hang_up_after_reply_)
                break;
        }
        // Reset under the lock so push and hang_up never use the closed descriptor; push then
        // waits for the next connection.
        std::lock_guard<std::mutex> lock(mutex_);
        close(fd);
        conn_fd_ = -1;
    }
}
