/*
 * Keeps at most one pending one-shot timer for the delayed sink mute. Arming closes any pending
 * timer first; the caller polls the descriptor, and taking the expiry reads it and then closes it.
 */
#include "mute_timer.h"

#include <sys/timerfd.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

int timer_fd = -1;

}  // namespace

void mute_timer_arm(void)
{
    mute_timer_close();
    // The timer is non-blocking, so a read before expiry fails at once instead of waiting, and
    // take_expiry then returns 0.
    int fd = timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK);
    // A single expiry 1.500000001 s after arming. it_interval stays zero, so the timer never
    // repeats.
    struct itimerspec delay = {};
    delay.it_value.tv_sec = 1;
    delay.it_value.tv_nsec = 500000001;
    if (fd < 0 || timerfd_settime(fd, 0, &delay, nullptr) != 0) {
        syslog(LOG_ERR, "Failed to set timerfd timeout: %s", strerror(errno));
        if (fd >= 0)
            close(fd);
        return;
    }
    timer_fd = fd;
}

int mute_timer_fd(void)
{
    return timer_fd;
}

int mute_timer_take_expiry(void)
{
    uint64_t expirations = 0;
    if (timer_fd < 0 || read(timer_fd, &expirations, sizeof(expirations)) != static_cast<ssize_t>(sizeof(expirations)))
        return 0;
    mute_timer_close();
    return 1;
}

void mute_timer_close(void)
{
    if (timer_fd >= 0)
        close(timer_fd);
    timer_fd = -1;
}
