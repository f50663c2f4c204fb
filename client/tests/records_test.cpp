// Name lists and web-radio station records as tables of received buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "file_name_list.h"
#include "webradio_record.h"

namespace {

// Every part of the list held in the first `received` bytes of bytes.
std::vector<std::string> parts_of(const std::vector<char> &bytes, size_t received)
{
    // The cursor starts at 0 and next advances it, handing back each part as a pointer and length
    // into bytes until it returns false.
    FileNameList list = file_name_list_from_buffer(bytes.data(), received);
    std::vector<std::string> parts;
    size_t cursor = 0;
    const char *part;
    size_t part_length;
    while (file_name_list_next(&list, &cursor, &part, &part_length))
        parts.emplace_back(part, part_length);
    return parts;
}

std::vector<char> bytes_of(const std::string &text)
{
    return std::vector<char>(text.begin(), text.end());
}

struct FileNameListCase {
    const char *what;
    std::vector<char> bytes;
    size_t received;  // what the read reported; the rest of bytes was never received
    std::vector<std::string> parts;
};

TEST(FileNameList, SplitsOnlyWhatWasReceived)
{
    // An empty buffer and an empty text both give one empty part, and a trailing separator gives
    // an empty last part; the escaped name is 2 + 4 + 5 = 11 bytes.
    const FileNameListCase cases[] = {
        {"empty buffer", {}, 0, {""}},
        {"empty text", bytes_of(std::string("\0", 1)), 1, {""}},
        {"separators keep empty parts", bytes_of("a::b:"), 5, {"a", "", "b", ""}},
        {"two names", bytes_of(std::string("one.mp3:two.mp3\0", 16)), 16, {"one.mp3", "two.mp3"}},
        {"text ends at the first NUL", bytes_of(std::string("a:b\0c:d", 7)), 7, {"a", "b"}},
        {"no NUL stops at the received end", bytes_of("a:b"), 3, {"a", "b"}},
        {"list shrank after the size query", bytes_of("ab:cd:garbage-not-received"), 5, {"ab", "cd"}},
        {"cut in the middle of a name", bytes_of("abc:def"), 5, {"abc", "d"}},
        {"UTF-8 names pass unchanged", bytes_of("Gr\xc3\xbc\xc3\x9f" "e.mp3"), 11, {"Gr\xc3\xbc\xc3\x9f" "e.mp3"}},
    };
    for (const FileNameListCase &c : cases) {
        // A copy of exactly `received` bytes lets AddressSanitizer catch any read past it.
        std::vector<char> received(c.bytes.begin(), c.bytes.begin() + static_cast<long>(c.received));
        EXPECT_EQ(parts_of(received, received.size()), c.parts) << c.what;
    }
}

TEST(FileNameList, DisplayDropsEmptyPartsAudioHelperKeepsThem)
{
    std::vector<char> bytes = bytes_of("x.mp3::y.mp3");
    // The list keeps the empty middle part, three in all; the filter below leaves the two names.
    std::vector<std::string> all = parts_of(bytes, bytes.size());
    std::vector<std::string> shown;
    for (const std::string &part : all)
        if (!part.empty())
            shown.push_back(part);
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(shown, (std::vector<std::string>{"x.mp3", "y.mp3"}));
}

// One record with the given field bytes (not necessarily NUL-terminated).
std::vector<uint8_t> record_of(const std::string &name, const std::string &address)
{
    // Name at bytes 0 to 199, address at 200 to 1223; the zero fill terminates a shorter field,
    // while a field copied at full length has no NUL.
    std::vector<uint8_t> record(WEBRADIO_RECORD_SIZE, 0);
    memcpy(record.data(), name.data(), std::min(name.size(), size_t{200}));
    memcpy(record.data() + 200, address.data(), std::min(address.size(), size_t{1024}));
    return record;
}

std::vector<std::string> stations_of(const std::vector<uint8_t> &bytes)
{
    std::vector<std::string> stations;
    const char *name;
    const char *address;
    size_t name_length;
    size_t address_length;
    // Asks for records 0, 1, … until get refuses an index, joining each as name;address.
    for (int i = 0; webradio_record_get(bytes.data(), bytes.size(), i, &name, &name_length,
                                        &address, &address_length); ++i)
        stations.push_back(std::string(name, name_length) + ";" + std::string(address, address_length));
    return stations;
}

struct StationCase {
    const char *what;
    std::vector<uint8_t> bytes;
    std::vector<std::string> stations;
};

// Concatenates the records and cuts the result to cut bytes, which can end inside a record.
std::vector<uint8_t> joined(std::initializer_list<std::vector<uint8_t>> records, size_t cut)
{
    std::vector<uint8_t> bytes;
    for (const auto &r : records)
        bytes.insert(bytes.end(), r.begin(), r.end());
    bytes.resize(cut);
    return bytes;
}

TEST(WebradioRecord, ReadsOnlyWholeRecords)
{
    const std::vector<uint8_t> a = record_of("Alpha", "http://a/stream");
    const std::vector<uint8_t> b = record_of("Beta", "http://b/");
    const std::vector<uint8_t> c = record_of("Gamma", "http://c/");
    // 1000 bytes are less than one 1224-byte record, so none is read; 2500 = 2 × 1224 + 52 holds
    // two whole records; a 200-byte name without NUL reads back as 199 bytes and a 1024-byte
    // address as 1023.
    const StationCase cases[] = {
        {"empty buffer", {}, {}},
        {"less than one record", joined({a}, 1000), {}},
        {"one record", a, {"Alpha;http://a/stream"}},
        {"2500 bytes: the partial third record is ignored", joined({a, b, c}, 2500),
         {"Alpha;http://a/stream", "Beta;http://b/"}},
        {"name and address without NUL stop before the field's last byte",
         record_of(std::string(200, 'n'), std::string(1024, 'u')),
         {std::string(199, 'n') + ";" + std::string(1023, 'u')}},
        {"empty fields", record_of("", ""), {";"}},
    };
    for (const StationCase &c : cases)
        EXPECT_EQ(stations_of(c.bytes), c.stations) << c.what;
}

TEST(WebradioRecord, RefusesRecordsOutsideTheBuffer)
{
    std::vector<uint8_t> bytes = record_of("Alpha", "http://a/");
    // Sentinel values: a refused call must leave every output as it was.
    const char *name = nullptr;
    const char *address = nullptr;
    size_t name_length = 7;
    size_t address_length = 7;
    EXPECT_EQ(webradio_record_get(bytes.data(), bytes.size(), -1, &name, &name_length, &address, &address_length), 0);
    // Index 1 is one past the only record.
    EXPECT_EQ(webradio_record_get(bytes.data(), bytes.size(), 1, &name, &name_length, &address, &address_length), 0);
    EXPECT_EQ(webradio_record_get(nullptr, 0, 0, &name, &name_length, &address, &address_length), 0);
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(name_length, 7u);
    // A length one record beyond WEBRADIO_BUFFER_SIZE still counts only WEBRADIO_MAX_RECORDS.
    EXPECT_EQ(webradio_record_count(WEBRADIO_BUFFER_SIZE + WEBRADIO_RECORD_SIZE), WEBRADIO_MAX_RECORDS);
}

struct EncodeCase {
    const char *what;
    std::vector<std::string> entries;
    size_t length;                  // bytes to send
    std::vector<std::string> read;  // the records read back
};

TEST(WebradioRecord, EncodesEntries)
{
    // Ten entries, but only eight records are sent: 8 × 1224 = 9792 bytes, read back as the first
    // eight entries.
    std::vector<std::string> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back("S" + std::to_string(i) + ";http://s" + std::to_string(i));
    std::vector<std::string> eight_read(ten.begin(), ten.begin() + 8);
    // The name is the text before the first ';' and the address the text after the last one;
    // without ';' the whole entry is the name.
    const EncodeCase cases[] = {
        {"no entries", {}, 0, {}},
        {"name and address", {"Alpha;http://a/"}, 1224, {"Alpha;http://a/"}},
        {"no ';' leaves the address empty", {"Alpha"}, 1224, {"Alpha;"}},
        {"three parts: the last is the address", {"Alpha;http://x/;http://y/"}, 1224, {"Alpha;http://y/"}},
        {"empty parts are kept", {";http://a/", "Beta;"}, 2448, {";http://a/", "Beta;"}},
        {"empty entry", {""}, 1224, {";"}},
        {"ten entries send eight records", ten, 9792, eight_read},
        {"long fields are cut", {std::string(300, 'n') + ";" + std::string(2000, 'u')}, 1224,
         {std::string(199, 'n') + ";" + std::string(1023, 'u')}},
    };
    for (const EncodeCase &c : cases) {
        std::vector<const char *> pointers;
        std::vector<size_t> lengths;
        for (const std::string &e : c.entries) {
            pointers.push_back(e.data());
            lengths.push_back(e.size());
        }
        // Filled with 0xAA so any field byte the encoder leaves unwritten shows up, and length
        // starts at 1 so the no-entries case proves it was set to 0.
        std::vector<uint8_t> buffer(WEBRADIO_BUFFER_SIZE, 0xAA);
        size_t length = 1;
        ASSERT_EQ(webradio_records_encode(pointers.data(), lengths.data(), static_cast<int>(c.entries.size()),
                                          buffer.data(), buffer.size(), &length), 1) << c.what;
        EXPECT_EQ(length, c.length) << c.what;
        buffer.resize(length);
        EXPECT_EQ(stations_of(buffer), c.read) << c.what;
        // Bytes 199 and 1223, the last of each field, must be 0 in every record, even when a
        // 300-byte name or 2000-byte address is cut.
        for (size_t r = 0; r < length; r += WEBRADIO_RECORD_SIZE) {
            EXPECT_EQ(buffer[r + 199], 0) << c.what;
            EXPECT_EQ(buffer[r + 1223], 0) << c.what;
        }
    }
}

TEST(WebradioRecord, EncodeRefusesASmallBuffer)
{
    const char *entry = "Alpha;http://a/";
    size_t entry_length = strlen(entry);
    // One byte short of a single record: encode fails and leaves length at its 5.
    std::vector<uint8_t> buffer(WEBRADIO_RECORD_SIZE - 1);
    size_t length = 5;
    EXPECT_EQ(webradio_records_encode(&entry, &entry_length, 1, buffer.data(), buffer.size(), &length), 0);
    EXPECT_EQ(length, 5u);
}

}  // namespace
