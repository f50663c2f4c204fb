/*
 * Keeps this process's heartbeat fresh in centrald's shared child table. The first
 * heartbeat_update maps the table from the descriptor named in CENTRALD_CHILDS_MEMFD. While
 * mapping fails, every later call retries it, and once it succeeds the table stays mapped until
 * heartbeat_release. Each update finds this process's slot by pid and stores a raw monotonic
 * second count there. The store is a relaxed atomic little-endian write, the counterpart of the
 * lock-free reads.
 */
#include "heartbeat.h"

#include <endian.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Set only after mapping succeeds, so heartbeat_release closes only a descriptor that was actually
// mapped.
int table_fd = -1;
uint8_t *table = nullptr;

// centrald reads the table without a lock: whole aligned words only.
uint32_t load_u32(const uint8_t *at)
{
    // The table is little-endian: le32toh does nothing on little-endian hosts and swaps bytes
    // elsewhere.
    return le32toh(__atomic_load_n(reinterpret_cast<const uint32_t *>(at), __ATOMIC_RELAXED));
}

// The descriptor named by CENTRALD_CHILDS_MEMFD, or -1 (logged).
int table_descriptor(void)
{
    const char *text = getenv("CENTRALD_CHILDS_MEMFD");
    if (text == nullptr) {
        syslog(LOG_ERR, "Failed to open centrald childs memfd. Not in environment");
        return -1;
    }
    char *end = nullptr;
    errno = 0;
    // Base 10 plus the end, errno and range checks rejects inputs such as "12x", "" and "-1".
    long fd = strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || fd < 0 || fd > INT_MAX) {
        syslog(LOG_ERR, "Failed to parse centrald childs memfd. Invalid format %s", text);
        return -1;
    }
    return static_cast<int>(fd);
}

void table_map(void)
{
    int fd = table_descriptor();
    if (fd < 0)
        return;
    // Mapping past the end of a shorter segment would fault on the first
    // slot beyond it, so such a descriptor is refused.
    struct stat st;
    if (fstat(fd, &st) != 0) {
        syslog(LOG_ERR, "failed to mmap shared memory segment for child pids: %s", strerror(errno));
        return;
    }
    if (st.st_size < static_cast<off_t>(CHILD_TABLE_SIZE)) {
        syslog(LOG_ERR, "centrald childs memfd too short: %lld bytes instead of %zu",
               static_cast<long long>(st.st_size), CHILD_TABLE_SIZE);
        return;
    }
    void *map = mmap(nullptr, CHILD_TABLE_SIZE, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED) {
        syslog(LOG_ERR, "failed to mmap shared memory segment for child pids: %s", strerror(errno));
        return;
    }
    table = static_cast<uint8_t *>(map);
    // The descriptor stays open alongside the mapping, and heartbeat_release closes both.
    table_fd = fd;
}

}  // namespace

int child_table_stamp(uint8_t *slots, int32_t pid, int64_t seconds)
{
    // The first unused slot ends the scan. If this pid sits in slot 3 but slot 2 is unused,
    // nothing is stamped and 0 is returned.
    for (int n = 0; n < CHILD_SLOT_COUNT; ++n) {
        uint8_t *slot = slots + CHILD_SLOT_SIZE * static_cast<size_t>(n);
        if (load_u32(slot + CHILD_SLOT_IN_USE) == 0)
            return 0;
        // The stored word is read back as signed so that it compares correctly with pid values.
        if (static_cast<int32_t>(load_u32(slot + CHILD_SLOT_PID)) != pid)
            continue;
        __atomic_store_n(reinterpret_cast<uint64_t *>(slot + CHILD_SLOT_HEARTBEAT),
                         htole64(static_cast<uint64_t>(seconds)), __ATOMIC_RELAXED);
        return 1;
    }
    return 0;
}

void heartbeat_update(void)
{
    if (table == nullptr)
        table_map();
    if (table == nullptr)
        return;
    struct timespec now;
    // When the clock cannot be read, -1 is written instead of skipping the write.
    int64_t seconds = -1;
    if (clock_gettime(CLOCK_MONOTONIC_RAW, &now) == 0)
        seconds = now.tv_sec;
    else
        syslog(LOG_ERR, "Failed to get raw monotonic clock value: %s", strerror(errno));
    // A pid missing from the table is not logged; the return value is dropped.
    child_table_stamp(table, static_cast<int32_t>(getpid()), seconds);
}

void heartbeat_release(void)
{
    if (table != nullptr)
        munmap(table, CHILD_TABLE_SIZE);
    if (table_fd >= 0)
        close(table_fd);
    // Cleared so that a later heartbeat_update maps the table again instead of using a dead
    // mapping.
    table = nullptr;
    table_fd = -1;
}
