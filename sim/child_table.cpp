// centrald's shared child table in a memfd, as centrald keeps it.
#include <endian.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

#include "child_table.h"
#include "sim.h"

// Holds the memfd and its shared mapping of size bytes; sim_child_table_destroy releases both.
struct SimChildTable {
    int fd;
    size_t size;
    uint8_t *map;
};

namespace {

// The bytes of field offset (width bytes) of slot, or null outside the table.
uint8_t *slot_field(const SimChildTable *table, int slot, size_t offset, size_t width)
{
    // Slots lie CHILD_SLOT_SIZE bytes apart; a field that would end past the mapped size gives
    // null, so a table mapped smaller than CHILD_SLOT_COUNT slots refuses the slots it lacks.
    if (slot < 0 || slot >= CHILD_SLOT_COUNT)
        return nullptr;
    size_t at = CHILD_SLOT_SIZE * static_cast<size_t>(slot) + offset;
    return at + width <= table->size ? table->map + at : nullptr;
}

}  // namespace

SimChildTable *sim_child_table_create(size_t size)
{
    int fd = memfd_create("centrald-childs", 0);
    if (fd < 0)
        return nullptr;
    void *map = MAP_FAILED;
    // A size of zero is refused: the mapping stays MAP_FAILED and the descriptor is closed.
    if (size > 0 && ftruncate(fd, static_cast<off_t>(size)) == 0)
        map = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    return new SimChildTable{fd, size, static_cast<uint8_t *>(map)};
}

int sim_child_table_fd(const SimChildTable *table)
{
    return table->fd;
}

int sim_child_table_set_slot(SimChildTable *table, int slot, int in_use, int32_t pid)
{
    uint8_t *used = slot_field(table, slot, CHILD_SLOT_IN_USE, 4);
    uint8_t *owner = slot_field(table, slot, CHILD_SLOT_PID, 4);
    if (used == nullptr || owner == nullptr)
        return 0;
    // Fields are stored little-endian whatever the host order, and any nonzero in_use is stored as
    // 1.
    uint32_t used_le = htole32(in_use ? 1u : 0u);
    uint32_t pid_le = htole32(static_cast<uint32_t>(pid));
    // The pid goes in before the slot is marked used: the child scans by in-use.
    __atomic_store_n(reinterpret_cast<uint32_t *>(owner), pid_le, __ATOMIC_RELEASE);
    __atomic_store_n(reinterpret_cast<uint32_t *>(used), used_le, __ATOMIC_RELEASE);
    return 1;
}

// Reads a slot's 64-bit heartbeat with acquire order; for a slot outside the table it returns 0
// and leaves heartbeat untouched.
int sim_child_table_heartbeat(const SimChildTable *table, int slot, int64_t *heartbeat)
{
    const uint8_t *field = slot_field(table, slot, CHILD_SLOT_HEARTBEAT, 8);
    if (field == nullptr)
        return 0;
    uint64_t value = __atomic_load_n(reinterpret_cast<const uint64_t *>(field), __ATOMIC_ACQUIRE);
    *heartbeat = static_cast<int64_t>(le64toh(value));
    return 1;
}

void sim_child_table_destroy(SimChildTable *table)
{
    // A null table is accepted and ignored.
    if (table == nullptr)
        return;
    munmap(table->map, table->size);
    close(table->fd);
    delete table;
}
