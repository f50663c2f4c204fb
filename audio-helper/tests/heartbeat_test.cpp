// Which slot of the child table a stamp lands in.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "heartbeat.h"

namespace {

struct Slot {
    uint32_t in_use;
    int32_t pid;
};

struct StampCase {
    const char *what;
    std::vector<Slot> slots;  // from slot 0; the rest of the table is unused
    int stamped_slot;         // -1: nothing written
};

void put_slot(uint8_t *table, int n, Slot slot)
{
    memcpy(table + 24 * n, &slot.in_use, 4);
    memcpy(table + 24 * n + 4, &slot.pid, 4);
    memset(table + 24 * n + 8, 0x5A, 8);  // centrald's own bytes
}

TEST(ChildTable, StampsTheFirstUsedSlotOfItsPid)
{
    const int32_t me = 4242;
    const StampCase cases[] = {
        {"empty table", {}, -1},
        {"own slot first", {{1, me}}, 0},
        {"after other children", {{1, 7}, {5, 8}, {1, me}}, 2},
        {"first of two matches", {{1, me}, {1, me}}, 0},
        {"unused slot 0 ends the scan", {{0, 7}, {1, me}}, -1},
        {"unused slot with the pid is not taken", {{1, 7}, {0, me}, {1, me}}, -1},
        {"last slot", {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, me}}, 8},
        {"nine used slots without the pid", {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}}, -1},
    };
    for (const StampCase &c : cases) {
        // Exactly the table's size, so a scan past slot 8 is caught by ASan.
        std::vector<uint8_t> table(CHILD_TABLE_SIZE, 0);
        for (size_t n = 0; n < c.slots.size(); ++n)
            put_slot(table.data(), static_cast<int>(n), c.slots[n]);
        std::vector<uint8_t> expected = table;
        const int64_t seconds = 0x0102030405060708;
        if (c.stamped_slot >= 0)
            memcpy(expected.data() + 24 * c.stamped_slot + 16, &seconds, 8);
        EXPECT_EQ(child_table_stamp(table.data(), me, seconds), c.stamped_slot >= 0 ? 1 : 0) << c.what;
        EXPECT_EQ(table, expected) << c.what;
    }
}

}  // namespace
