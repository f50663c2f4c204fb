/*
 * Packs and unpacks the fixed 1224-byte station records of SV_WEBRADIO_INFO.
 * webradio_records_encode turns "name;address" entries into zero-filled records through
 * encode_record and copy_field. webradio_record_get reads one record back. It bounds the index by
 * webradio_record_count and each text by field_text_length, so a reader stays within the bytes
 * received.
 */
#include "webradio_record.h"

#include <cstring>

namespace {

// Text of a field up to its NUL, never reaching its last byte, which belongs
// to the terminator even when the sender left it non-zero.
size_t field_text_length(const uint8_t *field, size_t size)
{
    // Only size - 1 bytes are searched, so for the 200-byte name a field with no NUL in bytes
    // 0..198 yields 199.
    const void *nul = memchr(field, '\0', size - 1);
    return nul ? static_cast<size_t>(static_cast<const uint8_t *>(nul) - field) : size - 1;
}

void copy_field(char *field, size_t size, const char *text, size_t length)
{
    // Longer text is cut, not rejected. encode_record zeroes the record before calling this, so
    // the byte after the copied text is always 0.
    if (length > size - 1)
        length = size - 1;
    memcpy(field, text, length);
}

void encode_record(const char *entry, size_t length, WebradioInfoRecord *record)
{
    memset(record, 0, sizeof(*record));
    // An empty entry gives an all-zero record, with an empty name and an empty address.
    if (length == 0)
        return;
    const void *first = memchr(entry, ';', length);
    size_t name_length = first ? static_cast<size_t>(static_cast<const char *>(first) - entry) : length;
    copy_field(record->name, sizeof(record->name), entry, name_length);
    // Without any ";" the whole entry is the name and the address stays empty.
    if (first == nullptr)
        return;
    // With several ";" the last part is the address.
    const char *address = static_cast<const char *>(memrchr(entry, ';', length)) + 1;
    // For "a;b;c" the name is "a" and the address is "c". For "a;" the address starts at the end
    // of the entry and has length 0.
    copy_field(record->address, sizeof(record->address), address, static_cast<size_t>(entry + length - address));
}

}  // namespace

int webradio_record_count(size_t received)
{
    size_t count = received / WEBRADIO_RECORD_SIZE;
    // For example, 2500 bytes give 2 records and the 52 bytes left over are ignored; 12240 bytes
    // would give 10, which is capped at 8.
    return count > static_cast<size_t>(WEBRADIO_MAX_RECORDS) ? WEBRADIO_MAX_RECORDS : static_cast<int>(count);
}

int webradio_record_get(const uint8_t *buffer, size_t received, int index,
                        const char **name, size_t *name_length,
                        const char **address, size_t *address_length)
{
    if (buffer == nullptr || index < 0 || index >= webradio_record_count(received))
        return 0;
    const uint8_t *record = buffer + static_cast<size_t>(index) * WEBRADIO_RECORD_SIZE;
    const uint8_t *addr = record + offsetof(WebradioInfoRecord, address);
    *name = reinterpret_cast<const char *>(record);
    *name_length = field_text_length(record, sizeof(WebradioInfoRecord::name));
    *address = reinterpret_cast<const char *>(addr);
    *address_length = field_text_length(addr, sizeof(WebradioInfoRecord::address));
    return 1;
}

int webradio_records_encode(const char *const *entries, const size_t *entry_lengths, int count,
                            uint8_t *buffer, size_t capacity, size_t *length)
{
    if (count < 0)
        count = 0;
    if (count > WEBRADIO_MAX_RECORDS)
        count = WEBRADIO_MAX_RECORDS;
    size_t needed = static_cast<size_t>(count) * WEBRADIO_RECORD_SIZE;
    // With count 0 a null buffer is accepted and *length becomes 0. On failure nothing is written,
    // *length included.
    if (needed > capacity || (count > 0 && buffer == nullptr))
        return 0;
    for (int i = 0; i < count; ++i) {
        WebradioInfoRecord record;
        encode_record(entries[i], entry_lengths[i], &record);
        memcpy(buffer + static_cast<size_t>(i) * WEBRADIO_RECORD_SIZE, &record, sizeof(record));
    }
    *length = needed;
    return 1;
}
