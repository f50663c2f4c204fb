#include "boundedbuffer.h"

#include "client.h"

BufferRead readBoundedBuffer(uint16_t id, quint64 maxBytes, QByteArray *received)
{
    received->clear();
    uint64_t length = 0;
    if (client_get_buffer(id, nullptr, &length) != 1)
        return BufferRead::LengthFailed;
    if (length == 0)
        return BufferRead::Empty;
    QByteArray data(static_cast<int>(qMin<quint64>(length, maxBytes)), '\0');
    uint64_t capacity = static_cast<uint64_t>(data.size());
    if (client_get_buffer(id, data.data(), &capacity) != 1)
        return BufferRead::BufferFailed;
    data.truncate(static_cast<int>(capacity));
    *received = data;
    return BufferRead::Read;
}
