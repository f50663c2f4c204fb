// The connection to centrald, the two locks and the changed-id table.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "connection.h"

namespace {

// Used when VYR_SOCKPATH is not set in the environment.
const char DEFAULT_SOCKET_PATH[] = "/opt/vyr/socket";

// client_mutex guards all connection state; turnstile gives requesters priority over a thread
// waiting for changes, which holds client_mutex for its whole epoll wait.
pthread_mutex_t client_mutex = PTHREAD_MUTEX_INITIALIZER;
pthread_mutex_t turnstile = PTHREAD_MUTEX_INITIALIZER;

// Guarded by client_mutex.
int socket_fd = -1;
int epoll_fd = -1;
int change_avail_fd = -1;
bool tracking = false;
// One flag per tracked id, set when a change notification arrives during a request exchange and
// cleared when client_get_next_changed hands it out; repeats of a pending id collapse into one.
uint8_t changedFlags[IPC_CHANGED_ID_COUNT];

// Created once; read without the lock by requesters that interrupt a waiter.
std::atomic<int> changepoll_fd{-1};

std::atomic<unsigned long> connection_failures{0};

// Does nothing without a connection; otherwise sends a best-effort logout without blocking, then
// closes. epoll_fd and change_avail_fd stay open until the next connect replaces them.
void close_locked(void)
{
    if (socket_fd == -1)
        return;
    uint8_t bytes[IPC_FRAME_SIZE];
    IpcFrame logout;
    ipc_frame_init(&logout, IPC_CMD_LOGOUT, 0);
    ipc_frame_encode(&logout, bytes);
    if (send(socket_fd, bytes, sizeof(bytes), MSG_DONTWAIT) < 0)
        fprintf(stderr, "failed to send logout command while closing: %s", strerror(errno));
    close(socket_fd);
    socket_fd = -1;
}

// Whether the socket can stay in use: no pending error and a peer that has
// not hung up (which leaves no SO_ERROR on a unix socket). One poll tells
// both, as a pending error raises POLLERR; SO_ERROR is read only when the
// poll itself fails.
bool socket_usable(int fd)
{
    // A zero time-out makes this a non-blocking check, and POLLIN is not asked for, so unread data
    // does not count against the socket; ready == 0 means nothing is wrong.
    struct pollfd p = {fd, POLLRDHUP, 0};
    const int ready = poll(&p, 1, 0);
    if (ready >= 0)
        return ready == 0 || !(p.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL));
    int error = 0;
    socklen_t length = sizeof(error);
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

// Loops over partial sends and retries on EINTR; any other error, including the 2-second send
// time-out set in client_connect, ends it with 0.
int send_all(const void *data, size_t length)
{
    const uint8_t *bytes = (const uint8_t *)data;
    while (length > 0) {
        ssize_t sent = send(socket_fd, bytes, length, 0);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            return 0;
        }
        bytes += sent;
        length -= (size_t)sent;
    }
    return 1;
}

// A recv of 0 means the daemon closed the socket; errno is set to ECONNRESET so that the caller's
// perror reports that instead of a stale error.
int receive_all(void *data, size_t length)
{
    uint8_t *bytes = (uint8_t *)data;
    while (length > 0) {
        ssize_t got = recv(socket_fd, bytes, length, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got == 0)
                errno = ECONNRESET;
            return 0;
        }
        bytes += got;
        length -= (size_t)got;
    }
    return 1;
}

// 1 with a frame, 0 on a receive error (connection closed), -1 on bad magic.
int receive_frame(IpcFrame *frame)
{
    // A receive failure closes the connection; a bad magic leaves it open and returns -1, after
    // the bytes have already been decoded into frame.
    uint8_t bytes[IPC_FRAME_SIZE];
    if (!receive_all(bytes, sizeof(bytes))) {
        perror("receiving ipc message from daemon failed");
        close_locked();
        return 0;
    }
    ipc_frame_decode(bytes, frame);
    if (frame->magic != IPC_MAGIC) {
        fprintf(stderr, "Failed to verify daemon response\n");
        return -1;
    }
    return 1;
}

// Nothing is kept while tracking is off or for ids from 482 up. Each newly set flag adds one to
// the semaphore eventfd, so its counter follows the number of pending flags.
void record_notification(uint16_t id)
{
    if (!tracking || id >= IPC_CHANGED_ID_COUNT || changedFlags[id])
        return;
    changedFlags[id] = 1;
    uint64_t one = 1;
    if (write(change_avail_fd, &one, sizeof(one)) != sizeof(one))
        perror("Failed to write eventfd for notification of stateval change");
}

// The fd goes into data.fd so that handle_wait_event can tell the three sources apart.
int add_to_epoll(int fd, uint32_t events)
{
    struct epoll_event event = {};
    event.events = events;
    event.data.fd = fd;
    return epoll_ctl(epoll_fd, EPOLL_CTL_ADD, fd, &event);
}

// Passing through turnstile makes a new waiter queue behind any requester that holds it, so a
// stream of waits cannot starve requests.
void lock_for_wait(void)
{
    pthread_mutex_lock(&turnstile);
    pthread_mutex_unlock(&turnstile);
    pthread_mutex_lock(&client_mutex);
}

int64_t monotonic_ms(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (int64_t)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

// epoll_wait for one event; a signal does not end the wait early, it goes on
// for the rest of the time-out.
int wait_one_event(struct epoll_event *event, int timeout_ms)
{
    // The deadline is fixed once, so a wait resumed after EINTR only uses what is left: with 1000
    // ms and a signal at 300 ms, the next epoll_wait gets about 700. A negative time-out waits
    // with no limit.
    int64_t deadline = monotonic_ms() + timeout_ms;
    for (;;) {
        int remaining = timeout_ms < 0 ? -1 : (int)(deadline - monotonic_ms());
        // A lapsed deadline becomes 0, a single poll, because a negative value would make
        // epoll_wait block indefinitely.
        if (timeout_ms >= 0 && remaining < 0)
            remaining = 0;
        int count = epoll_wait(epoll_fd, event, 1, remaining);
        if (count >= 0 || errno != EINTR)
            return count;
    }
}

// Returns 1 with *id set, 0 when the wake-up carries nothing to report, and -1 on a hang-up, an
// error or an unknown fd.
int handle_wait_event(const struct epoll_event *event, uint32_t *id)
{
    if (event->events & (EPOLLERR | EPOLLHUP)) {
        fprintf(stderr, "lost client connection while epoll() for notifications\n");
        return -1;
    }
    int fd = event->data.fd;
    uint64_t counter;
    if (fd == socket_fd) {
        IpcFrame frame;
        if (receive_frame(&frame) != 1)
            return 0;
        // The frame is consumed anyway: an answer arriving here is dropped.
        if (frame.code != IPC_NOTIFY_CHANGED) {
            fprintf(stderr, "Received unexpected data ipc message\n");
            return 0;
        }
        *id = frame.id;
        return 1;
    }
    if (fd == changepoll_fd.load()) {
        // This eventfd is not a semaphore, so one read takes every pending interruption at once;
        // returning 0 lets the waiter release client_mutex to the requester.
        if (read(fd, &counter, sizeof(counter)) != sizeof(counter)) {
            perror("read from changepoll eventfd failed");
            return -1;
        }
        return 0;
    }
    if (fd == change_avail_fd) {
        // Hands out the lowest pending id first: with ids 5 and 9 pending, this call returns 5 and
        // the next one 9.
        uint32_t changed = 0;
        while (changed < IPC_CHANGED_ID_COUNT && !changedFlags[changed])
            changed++;
        if (changed == IPC_CHANGED_ID_COUNT)
            return 0;
        changedFlags[changed] = 0;
        *id = changed;
        // Takes one unit from the semaphore counter to match the cleared flag; the fd is
        // non-blocking, so a read with the counter at zero fails at once rather than hanging.
        if (read(fd, &counter, sizeof(counter)) != sizeof(counter))
            perror("failed to read from change avail eventfd");
        return 1;
    }
    fprintf(stderr, "epoll() acitivity on unknown fd %d\n", fd);
    return -1;
}

// Fast path when nobody holds the lock. Otherwise, holding turnstile keeps new waiters out while
// the write to changepoll wakes a thread blocked in epoll_wait, which then returns and releases
// client_mutex.
void lock_for_request(void)
{
    if (pthread_mutex_trylock(&client_mutex) == 0)
        return;
    pthread_mutex_lock(&turnstile);
    uint64_t one = 1;
    int fd = changepoll_fd.load();
    if (fd >= 0 && write(fd, &one, sizeof(one)) != sizeof(one))
        fprintf(stderr, "failed to write to int changepoll eventfd: %s", strerror(errno));
    pthread_mutex_lock(&client_mutex);
    pthread_mutex_unlock(&turnstile);
}

void unlock_client(void)
{
    pthread_mutex_unlock(&client_mutex);
}

// Caller must hold client_mutex. Returns the socket, or 0 on failure. A usable socket is reused as
// it is; otherwise the flags and change_avail_fd are rebuilt, so counts from the old connection
// disappear.
int client_connect(void)
{
    if (socket_fd != -1) {
        if (socket_usable(socket_fd))
            return socket_fd;
        close_locked();
    }

    memset(changedFlags, 0, sizeof(changedFlags));
    if (change_avail_fd != -1)
        close(change_avail_fd);
    change_avail_fd = eventfd(0, EFD_SEMAPHORE | EFD_NONBLOCK | EFD_CLOEXEC);
    if (change_avail_fd == -1) {
        perror("Failed to create eventfd for stateval change");
        return 0;
    }
    // Created once and never replaced, because requesters read it through the atomic without
    // holding the lock.
    if (changepoll_fd.load() == -1) {
        int fd = eventfd(0, EFD_CLOEXEC);
        if (fd == -1) {
            perror("Failed to init eventfd for polling interruption");
            return 0;
        }
        changepoll_fd.store(fd);
    }

    const char *path = getenv("VYR_SOCKPATH");
    if (!path)
        path = DEFAULT_SOCKET_PATH;
    socket_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_fd == -1) {
        perror("Error creating local socket");
        return 0;
    }
    // Two-second send and receive time-outs make a stuck daemon fail a request instead of blocking
    // it forever.
    struct timeval timeout = {2, 0};
    if (setsockopt(socket_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout)) != 0)
        perror("local unix socket failed to set receive timeout");
    if (setsockopt(socket_fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout)) != 0)
        perror("local unix socket failed to set send timeout");

    struct sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // Copying one byte fewer than the field keeps the zero left by the initializer, so an overlong
    // path is cut short but still terminated.
    strncpy(address.sun_path, path, sizeof(address.sun_path) - 1);
    if (connect(socket_fd, (struct sockaddr *)&address, sizeof(address)) != 0) {
        perror("Connecting to local daemon failed");
        return 0;
    }

    // Each new socket gets a fresh epoll set, so the descriptor returned by client_get_epoll_fd
    // changes on reconnect.
    if (epoll_fd != -1)
        close(epoll_fd);
    epoll_fd = epoll_create1(EPOLL_CLOEXEC);
    if (epoll_fd == -1) {
        perror("failed to create polling epollfd");
        return 0;
    }
    add_to_epoll(socket_fd, EPOLLIN | EPOLLERR | EPOLLHUP);
    add_to_epoll(change_avail_fd, EPOLLIN | EPOLLERR);
    add_to_epoll(changepoll_fd.load(), EPOLLIN | EPOLLERR);
    return socket_fd;
}

// The request's value field doubles as the payload length. Notifications that arrive before the
// answer are recorded for client_get_next_changed, and success means the answer code is the
// command's ok code.
int exchange_locked(const IpcFrame *request, const void *payload, const CallLines *lines, IpcFrame *answer)
{
    // Reached when client_connect has failed; that is counted as a connection failure.
    if (socket_fd == -1) {
        connection_failures++;
        return 0;
    }
    uint8_t bytes[IPC_FRAME_SIZE];
    ipc_frame_encode(request, bytes);
    if (!send_all(bytes, sizeof(bytes))) {
        perror("sending ipc message to daemon failed");
        close_locked();
        connection_failures++;
        if (lines)
            fprintf(stderr, lines->send_failed, request->id);
        return 0;
    }
    if (payload && request->value > 0 && !send_all(payload, request->value)) {
        perror("Failed to send buffer");
        close_locked();
        connection_failures++;
        return 0;
    }
    for (;;) {
        const int received = receive_frame(answer);
        if (received != 1) {
            if (received == 0)
                connection_failures++;
            if (lines)
                fprintf(stderr, lines->receive_failed, request->id);
            return 0;
        }
        if (answer->code != IPC_NOTIFY_CHANGED)
            return answer->code == ipc_ok_code(request->code);
        record_notification(answer->id);
    }
}

}  // namespace

// Caller must hold client_mutex, since this reads socket_fd. With into null the bytes are
// discarded through a 1024-byte scratch buffer: 2500 bytes are read as 1024, 1024 and 452.
int client_receive_payload_locked(void *into, uint64_t length, const char *error_text)
{
    uint8_t scratch[1024];
    uint8_t *bytes = (uint8_t *)into;
    while (length > 0) {
        size_t piece = into ? length : (length < sizeof(scratch) ? length : sizeof(scratch));
        if (!receive_all(into ? bytes : scratch, piece)) {
            perror(error_text);
            close_locked();
            connection_failures++;
            return 0;
        }
        if (into)
            bytes += piece;
        length -= piece;
    }
    return 1;
}

int client_get_next_changed(uint32_t *id, int timeout_ms)
{
    if (!id)
        return 0;
    lock_for_wait();
    int result = -1;
    if (client_connect()) {
        // Tracking starts with the first wait; notifications that came in earlier were not
        // recorded.
        tracking = true;
        struct epoll_event event;
        int count = wait_one_event(&event, timeout_ms);
        if (count < 0)
            perror("epoll() failed in client_get_next_changed");
        else
            result = count == 0 ? 0 : handle_wait_event(&event, id);
    }
    unlock_client();
    return result;
}

// client_connect's result is not checked here; exchange_locked counts the missing connection
// itself. on_ok runs under the lock so that it can read a payload that follows the answer.
int client_request(const IpcFrame *request, const void *payload, const CallLines *lines,
                   IpcFrame *answer, OkAnswerStep on_ok, void *context)
{
    lock_for_request();
    client_connect();
    int ok = exchange_locked(request, payload, lines, answer);
    if (ok && on_ok)
        ok = on_ok(answer, context);
    unlock_client();
    return ok;
}

void client_disable_change_tracking(void)
{
    static const CallLines lines = {
        "Failed to send disable change tracking command\n",
        "Failed to receive response for disable change tracking command\n",
    };
    IpcFrame request, answer;
    ipc_frame_init(&request, IPC_CMD_DISABLE_CHANGE_TRACKING, 0);
    lock_for_request();
    tracking = false;  // before the exchange, so its notifications are dropped too
    client_connect();
    exchange_locked(&request, nullptr, &lines, &answer);
    unlock_client();
}

// The next request reconnects, since client_connect sees socket_fd == -1.
void client_close(void)
{
    // Under the lock, so a thread waiting for changes is interrupted first.
    lock_for_request();
    close_locked();
    unlock_client();
}

unsigned long client_connection_failures(void)
{
    return connection_failures.load();
}

// The descriptor stays owned here and is closed on the next reconnect, so a caller's copy can go
// stale.
int client_get_epoll_fd(void)
{
    lock_for_request();
    int fd = client_connect() ? epoll_fd : -1;
    unlock_client();
    return fd;
}
