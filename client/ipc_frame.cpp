// Wire encoding of the frame: every integer little-endian, whatever the host.
#include <cstring>

#include "client.h"

namespace {

// Writes the low width bytes of value, least significant first: 0x1234 with width 2 becomes the
// bytes 34 12.
void put_le(uint8_t *out, uint64_t value, int width)
{
    for (int i = 0; i < width; i++)
        out[i] = (uint8_t)(value >> (8 * i));
}

uint64_t get_le(const uint8_t *in, int width)
{
    uint64_t value = 0;
    // Each byte is cast to 64 bits before the shift, so bytes at positions 4 to 7 are not lost to
    // int width.
    for (int i = 0; i < width; i++)
        value |= (uint64_t)in[i] << (8 * i);
    return value;
}

}  // namespace

uint16_t ipc_ok_code(uint16_t command)
{
    // The ok answer of a command is its code plus 0x1000 (0x0021 is answered by 0x1021); three
    // commands have fixed ok codes instead.
    switch (command) {
    case IPC_CMD_TRIGGER_ACTION: return 0x1005;
    case IPC_CMD_REVERT: return 0x1006;
    case IPC_CMD_SET_BUFFER: return 0x1032;
    default: return (uint16_t)(command + 0x1000);
    }
}

void ipc_frame_init(IpcFrame *frame, uint16_t code, uint16_t id)
{
    // Zeroing first leaves level, origin, value and text empty for the caller to fill.
    memset(frame, 0, sizeof(*frame));
    frame->magic = IPC_MAGIC;
    frame->code = code;
    frame->id = id;
}

void ipc_frame_set_text(IpcFrame *frame, const char *text)
{
    size_t length = strlen(text);
    size_t copied = length < IPC_TEXT_SIZE - 1 ? length : IPC_TEXT_SIZE - 1;
    memset(frame->text, 0, sizeof(frame->text));
    memcpy(frame->text, text, copied);
    // value keeps the full strlen, not the copied count, when the text is cut to IPC_TEXT_SIZE - 1
    // bytes.
    frame->value = length;
}

void ipc_frame_encode(const IpcFrame *frame, uint8_t out[IPC_FRAME_SIZE])
{
    // Fields go to the offsets they have in IpcFrame; the memset zeroes the gaps between them, so
    // no leftover bytes reach the wire.
    memset(out, 0, IPC_FRAME_SIZE);
    put_le(out + offsetof(IpcFrame, magic), frame->magic, 8);
    put_le(out + offsetof(IpcFrame, code), frame->code, 2);
    put_le(out + offsetof(IpcFrame, id), frame->id, 2);
    out[offsetof(IpcFrame, level)] = frame->level;
    put_le(out + offsetof(IpcFrame, origin), frame->origin, 4);
    put_le(out + offsetof(IpcFrame, value), frame->value, 8);
    memcpy(out + offsetof(IpcFrame, text), frame->text, IPC_TEXT_SIZE);
    out[IPC_FRAME_SIZE - 1] = 0;
}

void ipc_frame_decode(const uint8_t in[IPC_FRAME_SIZE], IpcFrame *frame)
{
    memset(frame, 0, sizeof(*frame));
    frame->magic = get_le(in + offsetof(IpcFrame, magic), 8);
    frame->code = (uint16_t)get_le(in + offsetof(IpcFrame, code), 2);
    frame->id = (uint16_t)get_le(in + offsetof(IpcFrame, id), 2);
    frame->level = in[offsetof(IpcFrame, level)];
    frame->origin = (uint32_t)get_le(in + offsetof(IpcFrame, origin), 4);
    frame->value = get_le(in + offsetof(IpcFrame, value), 8);
    memcpy(frame->text, in + offsetof(IpcFrame, text), IPC_TEXT_SIZE);
    // The last text byte is forced to NUL whatever arrived, so later strnlen or strlen on text
    // stays within the array.
    frame->text[IPC_TEXT_SIZE - 1] = 0;
}

uint64_t ipc_value_from_float(float value)
{
    uint32_t bits;
    // A bit copy, not a conversion: 1.0f becomes 0x3F800000 in the low 32 bits, with the upper
    // bits zero.
    memcpy(&bits, &value, sizeof(bits));
    return bits;
}

float ipc_value_to_float(uint64_t value)
{
    uint32_t bits = (uint32_t)value;
    float result;
    memcpy(&result, &bits, sizeof(result));
    return result;
}
