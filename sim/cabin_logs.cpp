// The system and user logs: 256-byte records after a count.
#include <algorithm>
#include <cstring>

#include "cabin.h"

namespace {

constexpr size_t RECORD_SIZE = 256;
constexpr size_t TIME_OFFSET = 8;
constexpr size_t TEXT_OFFSET = 16;
constexpr size_t TEXT_SIZE = 240;

struct LogIds {
    uint16_t count;
    uint16_t records;
};
const LogIds LOG_IDS[CABIN_LOG_COUNT] = {
    {SV_SYSLOG_COUNT, SV_SYSLOG_MESSAGES},
    {SV_USERLOG_COUNT, SV_USERLOG_MESSAGES},
};

std::vector<uint8_t> record_bytes(const CabinLogRecord &record)
{
    std::vector<uint8_t> bytes(RECORD_SIZE, 0);
    bytes[0] = record.level;
    for (size_t i = 0; i < 8; i++)
        bytes[TIME_OFFSET + i] = (uint8_t)((uint64_t)record.time >> (8 * i));
    // The text keeps its zero byte within the field.
    memcpy(&bytes[TEXT_OFFSET], record.text.data(), std::min(record.text.size(), TEXT_SIZE - 1));
    return bytes;
}

}  // namespace

void cabin_log_add(SimCabin *cabin, int log, const CabinLogRecord &record)
{
    cabin->logs[log].push_back(record);
    cabin_logs_publish(cabin, log);
}

void cabin_logs_publish(SimCabin *cabin, int log)
{
    std::vector<uint8_t> buffer;
    for (const CabinLogRecord &record : cabin->logs[log]) {
        std::vector<uint8_t> bytes = record_bytes(record);
        buffer.insert(buffer.end(), bytes.begin(), bytes.end());
    }
    // The display reads the records when the count is announced.
    sim_set_buffer(cabin->sim, LOG_IDS[log].records, buffer, 0);
    sim_set_int(cabin->sim, LOG_IDS[log].count, (uint32_t)cabin->logs[log].size());
}
