// Any 232 bytes decode, and encoding the frame gives back the same wire bytes
// apart from the reserved ones and the forced terminator.
#include <cstring>

#include "client.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < IPC_FRAME_SIZE)
        return 0;
    uint8_t wire[IPC_FRAME_SIZE];
    memcpy(wire, data, IPC_FRAME_SIZE);
    IpcFrame frame;
    ipc_frame_decode(wire, &frame);
    FUZZ_CHECK(memchr(frame.text, '\0', IPC_TEXT_SIZE) != nullptr);

    uint8_t again[IPC_FRAME_SIZE];
    ipc_frame_encode(&frame, again);
    const size_t reserved[] = {13, 14, 15, 20, 21, 22, 23, IPC_FRAME_SIZE - 1};
    for (size_t offset : reserved)
        wire[offset] = again[offset] = 0;
    FUZZ_CHECK(memcmp(wire, again, IPC_FRAME_SIZE) == 0);

    IpcFrame text_frame;
    ipc_frame_init(&text_frame, frame.code, frame.id);
    ipc_frame_set_text(&text_frame, frame.text);
    FUZZ_CHECK(strcmp(text_frame.text, frame.text) == 0);
    FUZZ_CHECK(text_frame.value == strlen(frame.text));
    (void)ipc_value_to_float(frame.value);
    return 0;
}
