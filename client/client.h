// Client of centrald's frame protocol: one process-wide connection shared by
// every thread, typed stateval requests and change notifications.
// Calls return 1 on success and 0 on failure; values come back through
// out-parameters, which a failed call leaves untouched. A null text, value or
// capacity pointer fails at once: nothing is sent.
#pragma once

#include <cstddef>
#include <cstdint>

#include "statevals.h"

// ---- the 232-byte frame -------------------------------------------------

constexpr uint64_t IPC_MAGIC = 0x236480A1293655AAull;
constexpr size_t IPC_TEXT_SIZE = 200;
constexpr size_t IPC_FRAME_SIZE = 232;
constexpr uint16_t IPC_CHANGED_ID_COUNT = 482;  // ids 0 .. 481 are tracked

// Host-order view of a frame; ipc_frame_encode/decode turn it into the
// little-endian wire bytes. The layout mirrors the wire for readability.
struct IpcFrame {
    uint64_t magic;        // 0
    uint16_t code;         // 8: command, answer, notification or error code
    uint16_t id;           // 10: stateval or action id
    uint8_t level;         // 12: access level in the authenticate answer
    uint8_t reserved1[3];  // 13
    uint32_t origin;       // 16: origin code of writes, actions, keepalive
    uint32_t reserved2;    // 20
    uint64_t value;        // 24: bool/int/float in the low bytes, long, or a length
    char text[IPC_TEXT_SIZE];  // 32: NUL-terminated, at most 199 bytes
};
static_assert(sizeof(IpcFrame) == IPC_FRAME_SIZE, "frame size");
static_assert(offsetof(IpcFrame, code) == 8, "code offset");
static_assert(offsetof(IpcFrame, id) == 10, "id offset");
static_assert(offsetof(IpcFrame, level) == 12, "level offset");
static_assert(offsetof(IpcFrame, origin) == 16, "origin offset");
static_assert(offsetof(IpcFrame, value) == 24, "value offset");
static_assert(offsetof(IpcFrame, text) == 32, "text offset");

enum IpcCommand : uint16_t {
    IPC_CMD_TRIGGER_ACTION = 0x01,
    IPC_CMD_READ_BYTE = 0x02,
    IPC_CMD_REVERT = 0x05,
    IPC_CMD_COMMIT = 0x06,
    IPC_CMD_AUTHENTICATE = 0x07,
    IPC_CMD_LOGOUT = 0x08,
    IPC_CMD_GET_BOOL = 0x10,
    IPC_CMD_SET_BOOL = 0x11,
    IPC_CMD_GET_INT = 0x20,
    IPC_CMD_SET_INT = 0x21,
    IPC_CMD_GET_STRING = 0x30,
    IPC_CMD_SET_STRING = 0x31,
    IPC_CMD_GET_BUFFER = 0x32,
    IPC_CMD_SET_BUFFER = 0x33,
    IPC_CMD_GET_FLOAT = 0x40,
    IPC_CMD_SET_FLOAT = 0x41,
    IPC_CMD_GET_LONG = 0x50,
    IPC_CMD_SET_LONG = 0x51,
    IPC_CMD_KEEPALIVE = 0x5A,
    IPC_CMD_READ_U64_5B = 0x5B,
    IPC_CMD_READ_U64_5C = 0x5C,
    IPC_CMD_DISABLE_CHANGE_TRACKING = 0x60,
};

constexpr uint16_t IPC_NOTIFY_CHANGED = 0xFFFE;
constexpr uint16_t IPC_ERROR = 0xFFFF;

// The answer code that means success: command + 0x1000, except three.
uint16_t ipc_ok_code(uint16_t command);

enum IpcOrigin : uint32_t {
    ORIGIN_USER = 1,     // a display's user actions and keepalive
    ORIGIN_AUDIO = 2,    // the audio helper; the display's web-radio upload
    ORIGIN_DISPLAY = 3,  // a display's own service-menu flag and last activity
};

void ipc_frame_init(IpcFrame *frame, uint16_t code, uint16_t id);
// Copies at most 199 bytes of text, zero-fills the rest, stores the full length.
void ipc_frame_set_text(IpcFrame *frame, const char *text);
void ipc_frame_encode(const IpcFrame *frame, uint8_t out[IPC_FRAME_SIZE]);
void ipc_frame_decode(const uint8_t in[IPC_FRAME_SIZE], IpcFrame *frame);

// Value field helpers: the low bytes carry bool, int and float.
uint64_t ipc_value_from_float(float value);
float ipc_value_to_float(uint64_t value);

// ---- typed requests -------------------------------------------------------

int client_trigger_action(uint16_t id, uint32_t origin);
int client_get_bool(uint16_t id, uint8_t *value);
int client_set_bool(uint16_t id, uint8_t value, uint32_t origin);
int client_get_int(uint16_t id, uint32_t *value);
int client_set_int(uint16_t id, uint32_t value, uint32_t origin);
int client_get_long(uint16_t id, uint64_t *value);
int client_set_long(uint16_t id, uint64_t value, uint32_t origin);
int client_get_float(uint16_t id, float *value);
int client_set_float(uint16_t id, float value, uint32_t origin);
// Copies at most *capacity - 1 bytes and a NUL; then *capacity = stored length.
int client_get_string(uint16_t id, char *text, uint64_t *capacity);
int client_set_string(uint16_t id, const char *text, uint32_t origin);
// With buffer null or *capacity 0 the payload is dropped and *capacity = its
// length; otherwise *capacity = bytes stored, the rest is dropped.
int client_get_buffer(uint16_t id, void *buffer, uint64_t *capacity);
int client_set_buffer(uint16_t id, const void *data, uint64_t length, uint32_t origin);
int client_revert(void);
int client_commit(void);
// Returns the access level granted, 0 when refused or failed.
int client_authenticate(const char *code);
int client_logout(void);
int client_keepalive(uint16_t id, uint64_t timeout_ms, uint32_t origin);
// Protocol reads no program needs; kept for completeness of the protocol.
int client_read_byte(uint16_t id, uint8_t *value);
int client_read_u64_5b(uint16_t id, uint64_t *value);
int client_read_u64_5c(uint16_t id, uint64_t *value);

// ---- connection and change tracking ----------------------------------------

// 1 with *id set, 0 on time-out or interruption, -1 on error.
int client_get_next_changed(uint32_t *id, int timeout_ms);
void client_disable_change_tracking(void);
void client_close(void);
// Requests that found no connection to centrald or lost it, counted since the
// start of the process by every thread; a caller compares two readings.
unsigned long client_connection_failures(void);
// The epoll set watching the socket and both eventfds; -1 without connection.
int client_get_epoll_fd(void);
