// Listening socket, connections and change notifications.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "cabin.h"
#include "sim_state.h"
#include "unix_socket.h"

namespace {

// A client that takes no notification for this long is dropped.
constexpr int SEND_TIMEOUT_S = 5;

// Connections whose thread has ended; the caller joins them.
std::vector<SimConnectionPtr> take_finished_locked(Sim *sim)
{
    std::vector<SimConnectionPtr> finished;
    for (auto it = sim->connections.begin(); it != sim->connections.end();) {
        // done is set under sim->mutex as the last step of sim_serve_connection, so the thread is
        // finishing and the later join is short. The shared_ptr copy keeps the connection alive
        // until it is joined.
        if ((*it)->done) {
            finished.push_back(*it);
            it = sim->connections.erase(it);
        } else {
            ++it;
        }
    }
    return finished;
}

// Called without sim->mutex held, because a finishing thread takes that lock to set done.
void join_all(const std::vector<SimConnectionPtr> &connections)
{
    for (const SimConnectionPtr &connection : connections)
        connection->thread.join();
}

void add_connection(Sim *sim, int fd)
{
    // A send blocked for 5 s fails. sim_send then shuts the socket down, and the connection's
    // reading thread ends.
    timeval timeout = {SEND_TIMEOUT_S, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    auto connection = std::make_shared<SimConnection>();
    connection->fd = fd;
    std::vector<SimConnectionPtr> finished;
    {
        std::lock_guard<std::mutex> lock(sim->mutex);
        // Finished connections are reaped only here, when a new client arrives, and in sim_stop.
        finished = take_finished_locked(sim);
        // Numbers start at 1 and are never reused within a run.
        connection->number = ++sim->connection_count;
        sim->connections.push_back(connection);
        // The thread is assigned under the lock. sim_stop copies the list under the same lock, so
        // it never joins a thread object that is not yet set.
        connection->thread = std::thread(sim_serve_connection, sim, connection);
        // Wakes sim_wait_clients.
        sim->changed.notify_all();
    }
    join_all(finished);
}

void accept_loop(Sim *sim)
{
    pollfd fds[2] = {{sim->listen_fd, POLLIN, 0}, {sim->wake_fd, POLLIN, 0}};
    for (;;) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            perror("centrald-sim: poll");
            return;
        }
        // The wake event is checked before accepting, so after sim_stop no further connection is
        // added.
        if (fds[1].revents)
            return;
        // ECONNABORTED means the client left before it was accepted, and it is ignored.
        int fd = accept4(sim->listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0)
            add_connection(sim, fd);
        else if (errno != EINTR && errno != ECONNABORTED)
            perror("centrald-sim: accept");
    }
}

// Shuts the sockets down without closing them. Each reading thread's recv fails and the thread
// ends, while the fd stays valid until ~SimConnection. notify_all releases delay faults that wait
// for dropped or stopping.
void drop_all_locked(Sim *sim)
{
    for (const SimConnectionPtr &connection : sim->connections) {
        if (connection->done || connection->dropped)
            continue;
        connection->dropped = true;
        shutdown(connection->fd, SHUT_RDWR);
    }
    sim->changed.notify_all();
}

// Counts connections whose thread still runs and that were not dropped.
int live_count_locked(Sim *sim)
{
    int count = 0;
    for (const SimConnectionPtr &connection : sim->connections)
        if (!connection->done && !connection->dropped)
            count++;
    return count;
}

void config_ready_after(Sim *sim, int delay_ms)
{
    {
        std::unique_lock<std::mutex> lock(sim->mutex);
        // Returns without setting the value when stopping becomes true within the delay.
        if (sim->changed.wait_for(lock, std::chrono::milliseconds(delay_ms), [sim] { return sim->stopping; }))
            return;
    }
    sim_set_bool(sim, SV_PILL_CONFIG_READY, true);
}

}  // namespace

// Runs when the last reference goes, after the serving thread has ended, so a send never hits a
// reused fd.
SimConnection::~SimConnection()
{
    if (fd >= 0)
        close(fd);
}

Sim *sim_start(const char *socket_path, const char *config_path, int ready_delay_ms)
{
    Sim *sim = new Sim;
    sim->path = socket_path;
    sim->cabin = sim_cabin_create(sim);
    // Default reactions come first; sim_react applies matching reactions in list order.
    for (const SimBehaviourRule &rule : SIM_DEFAULT_BEHAVIOUR)
        sim->reactions.push_back({rule.trigger, rule.value_id, rule.value_text});
    std::string error;
    // Values are set up first, then the config file, then the ready flag when there is no delay,
    // and only then the socket is listened on, so no client can connect before the state is set
    // up. Only unix_listen fills error, so the other failures print nothing here.
    if (!sim_values_init(sim) || (config_path && !sim_apply_config(sim, config_path)) ||
        (ready_delay_ms <= 0 && !sim_set_bool(sim, SV_PILL_CONFIG_READY, true, 0)) ||
        (sim->listen_fd = unix_listen(sim->path, &error)) < 0) {
        if (!error.empty())
            fprintf(stderr, "centrald-sim: %s\n", error.c_str());
        delete sim;
        return nullptr;
    }
    // unix_listen has already created the socket file, so this failure path removes it as well.
    sim->wake_fd = eventfd(0, EFD_CLOEXEC);
    if (sim->wake_fd < 0) {
        perror("centrald-sim: eventfd");
        close(sim->listen_fd);
        unlink(sim->path.c_str());
        delete sim;
        return nullptr;
    }
    sim->accept_thread = std::thread(accept_loop, sim);
    if (ready_delay_ms > 0)
        sim->ready_thread = std::thread(config_ready_after, sim, ready_delay_ms);
    return sim;
}

// The accept thread is woken and joined first, so the connection list can no longer grow. After
// that, connections are dropped and joined outside the lock, because each thread takes sim->mutex
// to set done.
void sim_stop(Sim *sim)
{
    if (!sim)
        return;
    uint64_t one = 1;
    // An eventfd takes exactly one 8-byte counter value.
    if (write(sim->wake_fd, &one, sizeof(one)) != sizeof(one))
        perror("centrald-sim: eventfd write");
    sim->accept_thread.join();
    close(sim->listen_fd);
    close(sim->wake_fd);
    unlink(sim->path.c_str());
    std::list<SimConnectionPtr> connections;
    {
        std::lock_guard<std::mutex> lock(sim->mutex);
        sim->stopping = true;
        drop_all_locked(sim);
        connections = sim->connections;
    }
    for (const SimConnectionPtr &connection : connections)
        connection->thread.join();
    // The ready thread is released by stopping, which drop_all_locked notifies.
    if (sim->ready_thread.joinable())
        sim->ready_thread.join();
    delete sim;
}

// Frame and payload go out as one send under send_mutex, so notifications from other threads
// cannot land between them. On failure the socket is shut down so its reading thread ends.
int sim_send(const SimConnectionPtr &connection, const IpcFrame &frame, const std::string &payload)
{
    std::string bytes(IPC_FRAME_SIZE, '\0');
    ipc_frame_encode(&frame, (uint8_t *)&bytes[0]);
    bytes += payload;
    std::lock_guard<std::mutex> lock(connection->send_mutex);
    if (send_all(connection->fd, bytes.data(), bytes.size()))
        return 1;
    shutdown(connection->fd, SHUT_RDWR);
    return 0;
}

void sim_notify(Sim *sim, uint16_t id)
{
    // Receivers are picked under sim->mutex but sent to outside it. A stalled client can block a
    // send for up to SEND_TIMEOUT_S, and the state lock must not be held that long.
    std::vector<SimConnectionPtr> receivers;
    {
        std::lock_guard<std::mutex> lock(sim->mutex);
        for (const SimConnectionPtr &connection : sim->connections)
            if (connection->tracking && !connection->done && !connection->dropped)
                receivers.push_back(connection);
    }
    IpcFrame notification;
    ipc_frame_init(&notification, IPC_NOTIFY_CHANGED, id);
    for (const SimConnectionPtr &connection : receivers)
        sim_send(connection, notification);
}

void sim_react(Sim *sim, uint16_t trigger, uint32_t origin)
{
    // Matching reactions are copied under the lock and applied after it is released. A failed set
    // is reported, and the remaining reactions still run.
    std::vector<SimReaction> reactions;
    {
        std::lock_guard<std::mutex> lock(sim->mutex);
        for (const SimReaction &reaction : sim->reactions)
            if (reaction.trigger == trigger)
                reactions.push_back(reaction);
    }
    for (const SimReaction &reaction : reactions)
        if (!sim_set_text(sim, reaction.value_id, reaction.value_text))
            fprintf(stderr, "centrald-sim: reaction to %u cannot set %u to \"%s\"\n", trigger, reaction.value_id,
                    reaction.value_text.c_str());
    // Cabin reactions run after the value reactions.
    sim_cabin_react(sim, trigger, origin);
}

void sim_on_action(Sim *sim, uint16_t action_id, uint16_t value_id, const std::string &value_text)
{
    std::lock_guard<std::mutex> lock(sim->mutex);
    sim->reactions.push_back({action_id, value_id, value_text});
}

void sim_add_auth_code(Sim *sim, const std::string &code, uint8_t level)
{
    std::lock_guard<std::mutex> lock(sim->mutex);
    // A repeated code replaces its level.
    sim->auth_codes[code] = level;
}

void sim_drop_connections(Sim *sim)
{
    std::lock_guard<std::mutex> lock(sim->mutex);
    drop_all_locked(sim);
}

int sim_client_count(Sim *sim)
{
    std::lock_guard<std::mutex> lock(sim->mutex);
    return live_count_locked(sim);
}

int sim_wait_clients(Sim *sim, int count, int timeout_ms)
{
    std::unique_lock<std::mutex> lock(sim->mutex);
    return sim->changed.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                                 [&] { return live_count_locked(sim) >= count; })
               ? 1
               : 0;
}

int sim_quit_requested(Sim *sim)
{
    std::lock_guard<std::mutex> lock(sim->mutex);
    return sim->quit_requested ? 1 : 0;
}
