// The typed calls: each one request cycle with its own frame and lines.
#include <cstdio>
#include <cstring>

#include "connection.h"

namespace {

struct CommandLines {
    uint16_t command;
    CallLines lines;
};

// Calls not listed print only the request cycle's own lines.
const CommandLines COMMAND_LINES[] = {
    {IPC_CMD_TRIGGER_ACTION,
     {"Failed to trigger state action id %04x\n", "Failed to receive response of state action id %04x\n"}},
    {IPC_CMD_GET_BOOL,
     {"Failed to request bool value of stateval id %04x\n", "Failed to get bool value response of stateval id %04x\n"}},
    {IPC_CMD_SET_BOOL,
     {"Failed to request set bool value of stateval id %04x\n",
      "Failed get response of set bool value request for stateval id %04x\n"}},
    {IPC_CMD_GET_INT,
     {"Failed to request int value of stateval id %04x\n", "Failed to get int value response of stateval id %04x\n"}},
    {IPC_CMD_SET_INT,
     {"Failed to request set int value of stateval id %04x\n",
      "Failed get response of set int value request for stateval id %04x\n"}},
    {IPC_CMD_GET_LONG,
     {"Failed to request long value of stateval id %04x\n", "Failed to get long value response of stateval id %04x\n"}},
    {IPC_CMD_SET_LONG,
     {"Failed to request set long value of stateval id %04x\n",
      "Failed get response of set long value request for stateval id %04x\n"}},
    {IPC_CMD_GET_FLOAT,
     {"Failed to request float value of stateval id %04x\n",
      "Failed to get float value response of stateval id %04x\n"}},
    {IPC_CMD_SET_FLOAT,
     {"Failed to request set float value of stateval id %04x\n",
      "Failed get response of set float value request for stateval id %04x\n"}},
    {IPC_CMD_GET_STRING,
     {"Failed to request string value of stateval id %04x\n",
      "Failed to get string value response of stateval id %04x\n"}},
    {IPC_CMD_SET_STRING,
     {"Failed to request set string value of stateval id %04x\n",
      "Failed get response of set string value request for stateval id %04x\n"}},
    {IPC_CMD_REVERT, {"Failed to send revert request\n", "Failed get revert request response\n"}},
};

// Linear search of COMMAND_LINES; null for commands without an entry, such as the buffer calls,
// which pass null themselves anyway.
const CallLines *lines_of(uint16_t command)
{
    for (const CommandLines &entry : COMMAND_LINES)
        if (entry.command == command)
            return &entry.lines;
    return nullptr;
}

// One frame with no payload: the command is the frame's code, and value and origin go in their own
// fields.
int request(uint16_t command, uint16_t id, uint32_t origin, uint64_t value, IpcFrame *answer)
{
    IpcFrame frame;
    ipc_frame_init(&frame, command, id);
    frame.origin = origin;
    frame.value = value;
    return client_request(&frame, nullptr, lines_of(command), answer);
}

template <typename T>
T from_value_field(uint64_t raw)
{
    return (T)raw;
}

template <>
float from_value_field<float>(uint64_t raw)
{
    // Floats travel as their bit pattern, so the value is reinterpreted, not converted.
    return ipc_value_to_float(raw);
}

// A read whose value sits in the answer's value field. Without a place for
// the value nothing is sent.
template <typename T>
int get_value(uint16_t command, uint16_t id, T *value)
{
    IpcFrame answer;
    if (!value || !request(command, id, 0, 0, &answer))
        return 0;
    *value = from_value_field<T>(answer.value);
    return 1;
}

int set_value(uint16_t command, uint16_t id, uint64_t value, uint32_t origin)
{
    IpcFrame answer;
    // Only the answer's code matters here; the answer frame itself is discarded.
    return request(command, id, origin, value, &answer);
}

// Without a text nothing is sent.
int request_text(uint16_t command, uint16_t id, const char *text, uint32_t origin, IpcFrame *answer)
{
    if (!text)
        return 0;
    IpcFrame frame;
    ipc_frame_init(&frame, command, id);
    frame.origin = origin;
    // The request's value is the text's full length, even when the frame holds only a cut copy.
    ipc_frame_set_text(&frame, text);
    return client_request(&frame, nullptr, lines_of(command), answer);
}

// capacity is the caller's buffer size; stored is what client_get_buffer hands back as the new
// *capacity.
struct BufferRead {
    uint8_t *buffer;
    uint64_t capacity;
    uint64_t stored;
};

int receive_buffer_payload(const IpcFrame *answer, void *context)
{
    BufferRead *read = (BufferRead *)context;
    uint64_t length = answer->value;
    // Without room, the payload is still read off the stream and dropped, so the next frame starts
    // at its boundary; the caller learns the full length.
    if (!read->buffer || read->capacity == 0) {
        read->stored = length;
        return client_receive_payload_locked(nullptr, length, "Failed to receive buffer");
    }
    // Keeps what fits and drops the rest: a 300-byte payload into capacity 100 stores 100 and
    // drops 200, and the caller sees 100, not 300.
    read->stored = length < read->capacity ? length : read->capacity;
    if (!client_receive_payload_locked(read->buffer, read->stored, "Failed to receive buffer"))
        return 0;
    return client_receive_payload_locked(nullptr, length - read->stored, "Failed to receive buffer rest");
}

}  // namespace

int client_trigger_action(uint16_t id, uint32_t origin)
{
    return set_value(IPC_CMD_TRIGGER_ACTION, id, 0, origin);
}

int client_get_bool(uint16_t id, uint8_t *value)
{
    return get_value(IPC_CMD_GET_BOOL, id, value);
}

int client_set_bool(uint16_t id, uint8_t value, uint32_t origin)
{
    return set_value(IPC_CMD_SET_BOOL, id, value, origin);
}

int client_get_int(uint16_t id, uint32_t *value)
{
    return get_value(IPC_CMD_GET_INT, id, value);
}

int client_set_int(uint16_t id, uint32_t value, uint32_t origin)
{
    return set_value(IPC_CMD_SET_INT, id, value, origin);
}

int client_get_long(uint16_t id, uint64_t *value)
{
    return get_value(IPC_CMD_GET_LONG, id, value);
}

int client_set_long(uint16_t id, uint64_t value, uint32_t origin)
{
    return set_value(IPC_CMD_SET_LONG, id, value, origin);
}

int client_get_float(uint16_t id, float *value)
{
    return get_value(IPC_CMD_GET_FLOAT, id, value);
}

int client_set_float(uint16_t id, float value, uint32_t origin)
{
    return set_value(IPC_CMD_SET_FLOAT, id, ipc_value_from_float(value), origin);
}

int client_get_string(uint16_t id, char *text, uint64_t *capacity)
{
    // Nothing is sent without a capacity, or without a buffer for it.
    if (!capacity || (!text && *capacity > 0))
        return 0;
    IpcFrame answer;
    if (!request(IPC_CMD_GET_STRING, id, 0, 0, &answer))
        return 0;
    // With capacity 0 nothing is written and *capacity stays 0; otherwise *capacity becomes the
    // stored length from value, which exceeds the old capacity when the text was cut.
    if (*capacity > 0) {
        // The decoded text is NUL-terminated within IPC_TEXT_SIZE, so strnlen stays within the
        // array.
        size_t length = strnlen(answer.text, IPC_TEXT_SIZE - 1);
        // At most capacity - 1 characters are copied, leaving room for the NUL: 250 stored into
        // capacity 200 copies 199.
        if (length > *capacity - 1)
            length = (size_t)(*capacity - 1);
        memcpy(text, answer.text, length);
        // Zero-fills from the end of the copy to the end of the buffer; this is at least one byte,
        // since length is below capacity.
        memset(text + length, 0, (size_t)(*capacity - length));
        *capacity = answer.value;
    }
    return 1;
}

int client_set_string(uint16_t id, const char *text, uint32_t origin)
{
    IpcFrame answer;
    return request_text(IPC_CMD_SET_STRING, id, text, origin, &answer);
}

int client_get_buffer(uint16_t id, void *buffer, uint64_t *capacity)
{
    if (!capacity)
        return 0;
    // receive_buffer_payload reads the payload inside the request cycle while the lock is held;
    // null lines leave only the cycle's own messages, and on failure *capacity keeps the caller's
    // value.
    BufferRead read = {(uint8_t *)buffer, *capacity, 0};
    IpcFrame frame, answer;
    ipc_frame_init(&frame, IPC_CMD_GET_BUFFER, id);
    if (!client_request(&frame, nullptr, nullptr, &answer, receive_buffer_payload, &read))
        return 0;
    *capacity = read.stored;
    return 1;
}

int client_set_buffer(uint16_t id, const void *data, uint64_t length, uint32_t origin)
{
    IpcFrame frame, answer;
    ipc_frame_init(&frame, IPC_CMD_SET_BUFFER, id);
    frame.origin = origin;
    // Null data announces a zero-length payload, so the cycle sends nothing after the frame.
    frame.value = data ? length : 0;
    return client_request(&frame, data, nullptr, &answer);
}

int client_revert(void)
{
    // Revert, commit and logout carry no id, value or origin.
    return set_value(IPC_CMD_REVERT, 0, 0, 0);
}

int client_commit(void)
{
    return set_value(IPC_CMD_COMMIT, 0, 0, 0);
}

int client_authenticate(const char *code)
{
    IpcFrame answer;
    if (!request_text(IPC_CMD_AUTHENTICATE, 0, code, 0, &answer))
        return 0;
    // The level from the ok answer is the result; a level of 0 and a failed request both return 0.
    return answer.level;
}

int client_logout(void)
{
    return set_value(IPC_CMD_LOGOUT, 0, 0, 0);
}

int client_keepalive(uint16_t id, uint64_t timeout_ms, uint32_t origin)
{
    // The time-out travels in the value field.
    return set_value(IPC_CMD_KEEPALIVE, id, timeout_ms, origin);
}

int client_read_byte(uint16_t id, uint8_t *value)
{
    return get_value(IPC_CMD_READ_BYTE, id, value);
}

int client_read_u64_5b(uint16_t id, uint64_t *value)
{
    return get_value(IPC_CMD_READ_U64_5B, id, value);
}

int client_read_u64_5c(uint16_t id, uint64_t *value)
{
    return get_value(IPC_CMD_READ_U64_5C, id, value);
}
