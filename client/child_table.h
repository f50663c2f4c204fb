// Layout of centrald's shared child table, which the audio helper stamps and
// the daemon stand-in keeps: nine slots back to back, all little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

// One slot as it lies in the table; the fields are read and written through
// the offsets below, at their little-endian width.
struct ChildSlot {
    uint32_t in_use;         // non-zero while centrald has a child here
    int32_t pid;             // that child's process id
    uint8_t centrald[8];     // centrald's own
    int64_t heartbeat;       // CLOCK_MONOTONIC_RAW seconds of the last stamp, -1 unreadable
};
static_assert(sizeof(ChildSlot) == 24, "child slot size");

constexpr size_t CHILD_SLOT_SIZE = sizeof(ChildSlot);
constexpr int CHILD_SLOT_COUNT = 9;
constexpr size_t CHILD_TABLE_SIZE = CHILD_SLOT_SIZE * CHILD_SLOT_COUNT;

// Offsets of the fields within a slot.
constexpr size_t CHILD_SLOT_IN_USE = offsetof(ChildSlot, in_use);
constexpr size_t CHILD_SLOT_PID = offsetof(ChildSlot, pid);
constexpr size_t CHILD_SLOT_HEARTBEAT = offsetof(ChildSlot, heartbeat);
