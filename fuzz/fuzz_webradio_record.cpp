// Station records of any bytes are read within their fields; entries made of
// the same bytes encode into records that read back as their name and address.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "webradio_record.h"

namespace {

void check_read(const std::vector<uint8_t> &received)
{
    // count is derived from the size alone. It must stay within 0..WEBRADIO_MAX_RECORDS, and that
    // many records must fit in the bytes.
    const int count = webradio_record_count(received.size());
    FUZZ_CHECK(count >= 0 && count <= WEBRADIO_MAX_RECORDS);
    FUZZ_CHECK(static_cast<size_t>(count) * WEBRADIO_RECORD_SIZE <= received.size());
    const char *name;
    const char *address;
    size_t name_length;
    size_t address_length;
    // Runs one index past count, so the first missing record is also checked to fail.
    for (int i = 0; i <= count; ++i) {
        const int got = webradio_record_get(received.data(), received.size(), i, &name, &name_length,
                                            &address, &address_length);
        FUZZ_CHECK(got == (i < count));
        if (!got)
            break;
        // Lengths are strictly below the field sizes, and no NUL lies inside the text reported.
        FUZZ_CHECK(name_length < sizeof(WebradioInfoRecord::name));
        FUZZ_CHECK(address_length < sizeof(WebradioInfoRecord::address));
        FUZZ_CHECK(memchr(name, '\0', name_length) == nullptr);
        FUZZ_CHECK(memchr(address, '\0', address_length) == nullptr);
    }
}

// The name and address an entry should give: cut at its first NUL too,
// since the record's fields end there.
std::string field_of(const std::string &text, size_t size)
{
    // size - 1 is the longest text a field of size bytes holds. For example, a 10-byte line into a
    // 4-byte field keeps 3 bytes, then cuts at a NUL among them. With no NUL, find gives npos and
    // all 3 stay.
    std::string cut = text.substr(0, size - 1);
    return cut.substr(0, cut.find('\0'));
}

void check_encode(const uint8_t *data, size_t size)
{
    // Entries are the input's lines.
    std::vector<std::string> lines;
    std::string all(reinterpret_cast<const char *>(data), size);
    size_t start = 0;
    // Splits at every newline. The text after the last one is an entry too, even when empty, so
    // "a\nb\n" gives "a", "b" and "".
    for (size_t nl; (nl = all.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(all.substr(start, nl - start));
    lines.push_back(all.substr(start));
    std::vector<const char *> entries;
    std::vector<size_t> lengths;
    for (const std::string &line : lines) {
        // These pointers stay valid because lines is not changed after this loop.
        entries.push_back(line.data());
        lengths.push_back(line.size());
    }
    std::vector<uint8_t> buffer(WEBRADIO_BUFFER_SIZE);
    size_t length = 0;
    const int count = static_cast<int>(lines.size());
    // Encoding must succeed for any number of lines; only the first WEBRADIO_MAX_RECORDS become
    // records.
    FUZZ_CHECK(webradio_records_encode(entries.data(), lengths.data(), count, buffer.data(), buffer.size(), &length));
    const int records = count < WEBRADIO_MAX_RECORDS ? count : WEBRADIO_MAX_RECORDS;
    FUZZ_CHECK(length == static_cast<size_t>(records) * WEBRADIO_RECORD_SIZE);
    // Shrinking to length makes a read past the encoded records visible to AddressSanitizer.
    buffer.resize(length);
    for (int i = 0; i < records; ++i) {
        const char *name;
        const char *address;
        size_t name_length;
        size_t address_length;
        FUZZ_CHECK(webradio_record_get(buffer.data(), length, i, &name, &name_length, &address, &address_length));
        const std::string &line = lines[static_cast<size_t>(i)];
        // The name is the text before the first ';' and the address the text after the last one,
        // so "a;b;c" gives "a" and "c". With no ';', the whole line is the name and the address is
        // empty.
        const size_t first = line.find(';');
        const std::string want_name = field_of(line.substr(0, first), sizeof(WebradioInfoRecord::name));
        const std::string want_address = first == std::string::npos
            ? std::string()
            : field_of(line.substr(line.rfind(';') + 1), sizeof(WebradioInfoRecord::address));
        FUZZ_CHECK(std::string(name, name_length) == want_name);
        FUZZ_CHECK(std::string(address, address_length) == want_address);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    check_read(std::vector<uint8_t>(data, data + size));
    check_encode(data, size);
    return 0;
}
