// Heartbeat in centrald's shared child table.
#pragma once

#include <cstdint>

#include "child_table.h"

// Writes seconds into the heartbeat of the first in-use slot holding pid,
// scanning from slot 0 and stopping at the first unused slot. 1 if stamped.
int child_table_stamp(uint8_t *table, int32_t pid, int64_t seconds);

// Stamps now (raw monotonic seconds); maps the table from
// CENTRALD_CHILDS_MEMFD first if needed, logging every failure.
void heartbeat_update(void);
// Unmaps the table and closes its descriptor.
void heartbeat_release(void);
