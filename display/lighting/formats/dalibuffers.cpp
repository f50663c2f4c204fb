/*
 * Decodes the raw DALI buffers and the firmware text into Qt lists, each function first cutting
 * its input to the capacity named in the header. The single-byte lists share nonZeroBytes, which
 * differs only in the element type it stores. Found devices are read as two-byte slots, and the
 * firmware text as comma-separated pieces.
 */
#include "dalibuffers.h"

#include <cstring>

namespace {

// The bytes received, cut to the capacity the buffer was read with.
int boundedSize(const QByteArray &received, int capacity)
{
    return qMin(received.size(), capacity);
}

// Bytes go through quint8 first, so 0xff stays 255 instead of becoming -1 from a signed char. T is
// int for physical addresses and uint for the match pair.
template <typename T>
QVariantList nonZeroBytes(const QByteArray &received, int capacity)
{
    QVariantList list;
    const int size = boundedSize(received, capacity);
    for (int i = 0; i < size; ++i) {
        const quint8 byte = static_cast<quint8>(received[i]);
        if (byte != 0)
            list.append(QVariant::fromValue(static_cast<T>(byte)));
    }
    return list;
}

}  // namespace

DaliFoundDevices daliFoundDevices(const QByteArray &received)
{
    DaliFoundDevices devices;
    // Integer division drops an odd last byte: 3 bytes give 1 slot.
    const int slotCount = boundedSize(received, DALI_FOUND_DEVICES_CAPACITY) / 2;
    for (int i = 0; i < slotCount; ++i) {
        const quint8 address = static_cast<quint8>(received[2 * i]);
        if (address == 0)
            continue;
        devices.addresses.append(static_cast<int>(address));
        devices.oldFirmware.append(received[2 * i + 1] != 0);
    }
    return devices;
}

QVariantList daliPhysicalAddresses(const QByteArray &received)
{
    return nonZeroBytes<int>(received, DALI_PHYSICAL_ADDRESSES_CAPACITY);
}

QVariantList daliMatchAddress(const QByteArray &received)
{
    return nonZeroBytes<uint>(received, DALI_MATCH_ADDRESS_SIZE);
}

bool daliMatchAddressBuffer(const QVariantList &pair, QByteArray *buffer)
{
    if (pair.size() != DALI_MATCH_ADDRESS_SIZE)
        return false;
    QByteArray bytes(DALI_MATCH_ADDRESS_SIZE, '\0');
    for (int i = 0; i < DALI_MATCH_ADDRESS_SIZE; ++i)
        bytes[i] = static_cast<char>(pair[i].toLongLong() & 0xff);
    *buffer = bytes;
    return true;
}

DaliFirmwareList daliFirmwareVersions(const QByteArray &text)
{
    DaliFirmwareList list;
    const int size = boundedSize(text, DALI_FW_TEXT_MAX);
    // The NUL is searched for only within the bounded size, so a 199-byte text with no NUL is
    // taken whole.
    const void *nul = memchr(text.constData(), '\0', static_cast<size_t>(size));
    const int length = nul ? static_cast<int>(static_cast<const char *>(nul) - text.constData()) : size;
    if (length == 0)
        return list;
    for (const QByteArray &piece : text.left(length).split(',')) {
        const int colon = piece.indexOf(':');
        if (colon < 0)
            continue;
        const int end = piece.indexOf(':', colon + 1);
        // The version runs to the next colon or to the end of the piece: "6:1.1:x" gives "1.1".
        const QByteArray version = piece.mid(colon + 1, end < 0 ? -1 : end - colon - 1);
        if (version == "0.0")
            continue;
        list.addresses.append(QString::fromUtf8(piece.left(colon)));
        list.versions.append(QString::fromUtf8(version));
    }
    return list;
}
