// Reading a buffer stateval whose length centrald announces: the length
// first, then at most a bound of bytes (a buffer grown meanwhile is cut
// there), so an announced length never sizes an allocation unchecked.
#pragma once

#include <QByteArray>
#include <cstdint>

enum class BufferRead { Empty, Read, LengthFailed, BufferFailed };

// Empty: a length of 0; Read: the bytes received, at most maxBytes. After
// Empty or a failure received is empty.
BufferRead readBoundedBuffer(uint16_t id, quint64 maxBytes, QByteArray *received);
