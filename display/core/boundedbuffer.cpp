/*
 * Builds bounded reads on client_get_buffer: a call with null data and a length pointer yields the
 * announced length, and a call with room fills it and reports in the same pointer how much came
 * back. readBoundedBuffer chains the two with the byte count clamped first, while readBufferUpTo
 * skips the length step.
 */
#include "boundedbuffer.h"

#include "client.h"

bool readBufferLength(uint16_t id, quint64 *length)
{
    uint64_t announced = 0;
    if (client_get_buffer(id, nullptr, &announced) != 1)
        return false;
    *length = announced;
    return true;
}

bool readBufferBytes(uint16_t id, quint64 bytes, QByteArray *received)
{
    // Clamping before sizing the array keeps the allocation at most 4 MiB whatever the caller
    // asks, so the int cast stays in range.
    QByteArray data(static_cast<int>(qMin(bytes, BUFFER_MAX_BYTES)), '\0');
    uint64_t capacity = static_cast<uint64_t>(data.size());
    if (client_get_buffer(id, data.data(), &capacity) != 1)
        return false;
    // Room 0 leaves the client telling the whole length: keep only the room.
    data.truncate(static_cast<int>(qMin(capacity, static_cast<uint64_t>(data.size()))));
    *received = data;
    return true;
}

BufferRead readBoundedBuffer(uint16_t id, quint64 maxBytes, QByteArray *received, bool *cut)
{
    received->clear();
    if (cut)
        *cut = false;
    quint64 length = 0;
    if (!readBufferLength(id, &length))
        return BufferRead::LengthFailed;
    if (length == 0)
        return BufferRead::Empty;
    const quint64 bound = qMin(maxBytes, BUFFER_MAX_BYTES);
    if (!readBufferBytes(id, qMin(length, bound), received))
        return BufferRead::BufferFailed;
    // A buffer that shrank between the two reads may end short of the bound.
    if (cut)
        *cut = length > bound && static_cast<quint64>(received->size()) == bound;
    return BufferRead::Read;
}

bool readBufferUpTo(uint16_t id, int capacity, QByteArray *received)
{
    received->clear();
    // A negative capacity becomes 0, a request with no room.
    return readBufferBytes(id, static_cast<quint64>(qMax(capacity, 0)), received);
}
