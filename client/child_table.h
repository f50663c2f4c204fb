// Layout of centrald's shared child table, which the audio helper stamps and
// the daemon stand-in keeps: nine 24-byte slots of u32 in use, i32 pid,
// 8 bytes of centrald's own and i64 heartbeat seconds, all little-endian.
#pragma once

#include <cstddef>

constexpr size_t CHILD_SLOT_SIZE = 24;
constexpr int CHILD_SLOT_COUNT = 9;
constexpr size_t CHILD_TABLE_SIZE = CHILD_SLOT_SIZE * CHILD_SLOT_COUNT;

// Offsets of the fields within a slot.
constexpr size_t CHILD_SLOT_IN_USE = 0;
constexpr size_t CHILD_SLOT_PID = 4;
constexpr size_t CHILD_SLOT_HEARTBEAT = 16;
