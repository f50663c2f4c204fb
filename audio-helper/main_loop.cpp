/*
 * Runs the helper's single-threaded event loop over five descriptors: the listening socket, the
 * command connection, the track-end eventfd, the mute timer and the quit signalfd. The poll set is
 * rebuilt on each pass so that a replaced connection or timer descriptor is picked up. Within a
 * pass, quit and socket errors come first, then a track end, one command byte, a new connection,
 * the mute timer and a heartbeat stamp. A second with no events only stamps the heartbeat.
 */
#include <poll.h>
#include <sys/socket.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "dispatch.h"
#include "heartbeat.h"
#include "helper.h"
#include "mute_timer.h"
#include "pulse_output.h"

namespace {

// These are indices into the poll array; their order must match the initializer in main_loop_run.
enum PollEntry { LISTENING, CONNECTION, NEXT_TRACK, MUTE_TIMER, QUIT, ENTRY_COUNT };

void read_next_track(Helper *helper)
{
    // Reading an eventfd returns the accumulated count and resets it, so several track ends
    // between two polls lead to a single next command.
    uint64_t count;
    if (read(helper->next_track_fd, &count, sizeof(count)) != static_cast<ssize_t>(sizeof(count)))
        syslog(LOG_INFO, "receiving next track failed: %s", strerror(errno));
    // The next command is dispatched even when the read failed.
    audio_dispatch_command(AUDIO_CMD_NEXT);
}

// One byte of the connection. Bytes sent before a hang-up are all executed
// first: the hang-up ends the helper only once nothing is left to read.
void receive_command(Helper *helper, bool hung_up)
{
    uint8_t code;
    ssize_t received = recv(helper->connection_fd, &code, 1, 0);
    // Both branches end the helper when recv returns 0; this one only picks the hang-up message
    // when poll reported POLLHUP.
    if (received == 0 && hung_up) {
        syslog(LOG_ERR, "audio helper connection socket error/hangup");
        helper_exit(helper);
    }
    if (received != 1) {
        syslog(LOG_ERR, "Error on receiveing audio helper cmd: %s. Exiting...",
               received == 0 ? "connection closed" : strerror(errno));
        helper_exit(helper);
    }
    // The exit command never reaches the dispatcher, and it is the only path that exits with code
    // 0.
    if (code == AUDIO_CMD_EXIT) {
        helper->exit_code = 0;
        helper_exit(helper);
    }
    audio_dispatch_command(code);
}

// A new connection replaces the old one and is greeted with a play command.
// 0 when accept failed.
int accept_connection(Helper *helper)
{
    // Only one connection is served at a time; the old one is dropped without being drained.
    if (helper->connection_fd >= 0)
        close(helper->connection_fd);
    helper->connection_fd = accept4(helper->listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (helper->connection_fd < 0) {
        syslog(LOG_ERR, "accept() failed: %s", strerror(errno));
        // Reset to -1 so that poll ignores this entry until a later accept succeeds.
        helper->connection_fd = -1;
        return 0;
    }
    // Every accepted connection immediately triggers a play command.
    audio_dispatch_command(AUDIO_CMD_PLAY);
    return 1;
}

}  // namespace

void main_loop_run(Helper *helper)
{
    for (;;) {
        // poll ignores an entry whose descriptor is negative (for example, before any connection)
        // and reports 0 in its revents.
        struct pollfd entries[ENTRY_COUNT] = {
            {helper->listen_fd, POLLIN | POLLERR, 0},
            {helper->connection_fd, POLLIN | POLLERR | POLLHUP, 0},
            {helper->next_track_fd, POLLIN, 0},
            {mute_timer_fd(), POLLIN, 0},
            {helper->quit_fd, POLLIN, 0},
        };
        // The 1000 ms timeout keeps the heartbeat stamped about once a second even when nothing
        // happens.
        int ready = poll(entries, ENTRY_COUNT, 1000);
        if (ready < 0) {
            syslog(LOG_ERR, "poll() error: %s", strerror(errno));
            // An error such as EINTR just starts the next pass.
            continue;
        }
        if (ready == 0) {
            heartbeat_update();
            continue;
        }
        if (entries[QUIT].revents & POLLIN)
            quit_if_signalled(helper);
        if (entries[LISTENING].revents & POLLERR) {
            syslog(LOG_ERR, "audio helper received socket error");
            helper_exit(helper);
        }
        short connection = entries[CONNECTION].revents;
        // A hang-up that still has readable data is left to receive_command, so pending bytes run
        // first.
        if ((connection & POLLERR) || ((connection & POLLHUP) && !(connection & POLLIN))) {
            syslog(LOG_ERR, "audio helper connection socket error/hangup");
            helper_exit(helper);
        }
        if (entries[NEXT_TRACK].revents & POLLIN)
            read_next_track(helper);
        // At most one byte is handled per pass; remaining bytes keep POLLIN set, so the next poll
        // returns at once.
        if (connection & POLLIN)
            receive_command(helper, connection & POLLHUP);
        // A failed accept skips the mute timer and the heartbeat for this pass.
        if ((entries[LISTENING].revents & POLLIN) && !accept_connection(helper))
            continue;
        // The commands above may have replaced the timer this poll saw.
        if ((entries[MUTE_TIMER].revents & POLLIN) && mute_timer_take_expiry())
            sink_set_mute(1);
        heartbeat_update();
    }
}
