// Web-radio station records: up to eight fixed-size records back to back in
// SV_WEBRADIO_INFO, each a NUL-terminated station name and stream address.
// Readers only look at whole records within the bytes actually received.
#pragma once

#include <cstddef>
#include <cstdint>

struct WebradioInfoRecord {
    char name[200];      // NUL-terminated; byte 199 is always 0
    char address[1024];  // a URI playbin can open; byte 1223 is always 0
};
static_assert(sizeof(WebradioInfoRecord) == 1224, "station record size");

constexpr size_t WEBRADIO_RECORD_SIZE = sizeof(WebradioInfoRecord);
constexpr int WEBRADIO_MAX_RECORDS = 8;
constexpr size_t WEBRADIO_BUFFER_SIZE = WEBRADIO_MAX_RECORDS * WEBRADIO_RECORD_SIZE;

// Number of whole records in `received` bytes (a partial record is ignored).
int webradio_record_count(size_t received);

// Record `index` of a buffer of `received` bytes: 1 with the name and address
// texts (not NUL-terminated; each ends at its NUL and never passes the last
// byte of its field that may hold text), 0 when the record is not wholly there.
int webradio_record_get(const uint8_t *buffer, size_t received, int index,
                        const char **name, size_t *name_length,
                        const char **address, size_t *address_length);

// Builds the buffer for writing: one record per entry, at most eight (further
// entries are ignored). An entry is "name;address" split at ";" keeping empty
// parts: the first part is the name (cut to 199 bytes), the last of the
// further parts the address (cut to 1023 bytes); a missing part stays empty.
// Entries are given as pointers and byte lengths. Returns 1 and the number of
// bytes to send in *length, 0 when capacity cannot hold the records.
int webradio_records_encode(const char *const *entries, const size_t *entry_lengths, int count,
                            uint8_t *buffer, size_t capacity, size_t *length);
