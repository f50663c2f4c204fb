// Reading a buffer stateval into room of a known size: either the length
// first, then at most a bound of bytes (a buffer grown meanwhile is cut
// there), so an announced length never sizes an allocation unchecked; or
// one read into room for a fixed number of bytes.
#pragma once

#include <QByteArray>
#include <cstdint>

// The largest buffer the display reads (the audio name lists); no read
// allocates more, whatever length centrald announces.
constexpr quint64 BUFFER_MAX_BYTES = 4 * 1024 * 1024;

enum class BufferRead { Empty, Read, LengthFailed, BufferFailed };

// Empty: a length of 0; Read: the bytes received, at most maxBytes (and
// never more than BUFFER_MAX_BYTES). After Empty or a failure received is
// empty. cut, if given, tells whether the bytes received stop inside a
// longer buffer.
BufferRead readBoundedBuffer(uint16_t id, quint64 maxBytes, QByteArray *received, bool *cut = nullptr);

// One read of at most capacity bytes (and BUFFER_MAX_BYTES), the rest
// dropped; false when it failed, received then empty.
bool readBufferUpTo(uint16_t id, int capacity, QByteArray *received);

// The length centrald announces for the buffer; false when the request failed.
bool readBufferLength(uint16_t id, quint64 *length);

// At most bytes (up to BUFFER_MAX_BYTES) of the buffer; fewer when it
// shrank meanwhile. False when the request failed.
bool readBufferBytes(uint16_t id, quint64 bytes, QByteArray *received);
