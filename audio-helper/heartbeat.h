// Heartbeat in centrald's shared child table: 9 slots of 24 bytes, each
// u32 in-use, i32 pid, 8 bytes of centrald's own, i64 heartbeat seconds.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t CHILD_SLOT_SIZE = 24;
constexpr int CHILD_SLOT_COUNT = 9;
constexpr size_t CHILD_TABLE_SIZE = CHILD_SLOT_SIZE * CHILD_SLOT_COUNT;

// Writes seconds into the heartbeat of the first in-use slot holding pid,
// scanning from slot 0 and stopping at the first unused slot. 1 if stamped.
int child_table_stamp(uint8_t *table, int32_t pid, int64_t seconds);

// Stamps now (raw monotonic seconds); maps the table from
// CENTRALD_CHILDS_MEMFD first if needed, logging every failure.
void heartbeat_update(void);
// Unmaps the table and closes its descriptor.
void heartbeat_release(void);
