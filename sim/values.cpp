// The typed value store and the text form of values: numbers in decimal (or
// 0x hex), bools as 0/1, strings and buffers with \\ \n \t \r \xHH escapes.
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sim_state.h"

// Every field is compared, so a string and a buffer with the same bytes are not equal.
bool operator==(const SimValue &a, const SimValue &b)
{
    return a.type == b.type && a.number == b.number && a.bytes == b.bytes;
}

// Reads an optional '-' and then decimal or 0x hex digits, and accepts only values in [min, max].
// A negative result is stored in two's complement; for example, "-1" gives 0xFFFFFFFFFFFFFFFF.
// *out is written only on success.
int sim_parse_number(const std::string &text, int64_t min, uint64_t max, uint64_t *out)
{
    bool negative = !text.empty() && text[0] == '-';
    std::string digits = negative ? text.substr(1) : text;
    int base = 10;
    // Requires more than two characters, so "0x" alone stays base 10 and then fails at the 'x' in
    // the end check.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits = digits.substr(2);
    }
    // The first character is checked because strtoull would also accept leading blanks, '+' or a
    // second '-'.
    if (digits.empty() || !isxdigit((unsigned char)digits[0]))
        return 0;
    errno = 0;
    char *end = nullptr;
    unsigned long long magnitude = strtoull(digits.c_str(), &end, base);
    if (errno != 0 || *end != '\0')
        return 0;
    if (!negative) {
        if (magnitude > max)
            return 0;
        *out = magnitude;
        return 1;
    }
    // The limit -(min + 1) + 1 avoids negating INT64_MIN. With min = INT32_MIN it gives
    // 2147483648. When min >= 0, any '-' is refused, "-0" included.
    if (min >= 0 || magnitude > (uint64_t)(-(min + 1)) + 1)
        return 0;
    *out = (uint64_t)0 - magnitude;
    return 1;
}

namespace {

int unescape(const std::string &text, std::string *out)
{
    std::string bytes;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        if (++i >= text.size())
            return 0;
        switch (text[i]) {
        case '\\': bytes += '\\'; break;
        case 'n': bytes += '\n'; break;
        case 't': bytes += '\t'; break;
        case 'r': bytes += '\r'; break;
        case 'x': {
            // substr stops at the end of text, so "\x4" at the end yields one character and is
            // refused.
            std::string hex = text.substr(i + 1, 2);
            if (hex.size() != 2 || !isxdigit((unsigned char)hex[0]) || !isxdigit((unsigned char)hex[1]))
                return 0;
            bytes += (char)strtoul(hex.c_str(), nullptr, 16);
            i += 2;
            break;
        }
        default: return 0;
        }
    }
    *out = bytes;
    return 1;
}

// The inverse of unescape: control bytes and 0x7F become escapes, lowercase \xHH where there is no
// short form. Printable bytes and bytes of 0x80 and above pass as they are, so the result reads
// back to the same bytes.
std::string escape(const std::string &bytes)
{
    std::string text;
    for (unsigned char c : bytes) {
        switch (c) {
        case '\\': text += "\\\\"; break;
        case '\n': text += "\\n"; break;
        case '\t': text += "\\t"; break;
        case '\r': text += "\\r"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char hex[5];
                snprintf(hex, sizeof(hex), "\\x%02x", c);
                text += hex;
            } else {
                text += (char)c;
            }
        }
    }
    return text;
}

// The shortest form that reads back as the same float.
std::string float_text(float value)
{
    char text[32];
    // Tries 6 to 9 significant digits. For 0.1f, "%.6g" already gives "0.1", which reads back
    // equal, so the loop stops there; with no match, text keeps the 9-digit form.
    for (int digits = 6; digits <= 9; digits++) {
        snprintf(text, sizeof(text), "%.*g", digits, (double)value);
        if (strtof(text, nullptr) == value)
            break;
    }
    return text;
}

// A stored value of another type counts as missing, so a typed read never converts between types.
int get_value(Sim *sim, uint16_t id, StatevalType type, SimValue *out)
{
    std::lock_guard<std::mutex> lock(sim->mutex);
    auto found = sim->values.find(id);
    if (found == sim->values.end() || found->second.type != type)
        return 0;
    *out = found->second;
    return 1;
}

int set_typed(Sim *sim, uint16_t id, StatevalType type, uint64_t number, const std::string &bytes, int notify)
{
    SimValue value;
    value.type = type;
    value.number = number;
    value.bytes = bytes;
    return sim_set_value(sim, id, value, notify);
}

}  // namespace

// *value is written only on success. INT takes -2147483648 to 4294967295 and keeps the low 32
// bits, so "-1" stores 0xFFFFFFFF. Action and keepalive types have no text form.
int sim_value_from_text(StatevalType type, const std::string &text, SimValue *value)
{
    SimValue parsed;
    parsed.type = type;
    switch (type) {
    case SV_TYPE_BOOL:
        if (text != "0" && text != "1")
            return 0;
        parsed.number = text == "1";
        break;
    case SV_TYPE_INT:
        if (!sim_parse_number(text, INT32_MIN, UINT32_MAX, &parsed.number))
            return 0;
        parsed.number &= UINT32_MAX;
        break;
    case SV_TYPE_LONG:
        if (!sim_parse_number(text, INT64_MIN, UINT64_MAX, &parsed.number))
            return 0;
        break;
    case SV_TYPE_FLOAT: {
        // strtof would skip leading blanks, so they are refused here; the end check refuses
        // trailing ones.
        if (text.empty() || isspace((unsigned char)text[0]))
            return 0;
        char *end = nullptr;
        float number = strtof(text.c_str(), &end);
        // NaN is refused; float_text could never find text that reads back equal to it.
        if (*end != '\0' || std::isnan(number))
            return 0;
        parsed.number = ipc_value_from_float(number);
        break;
    }
    case SV_TYPE_STRING:
    case SV_TYPE_BUFFER:
        if (!unescape(text, &parsed.bytes))
            return 0;
        break;
    case SV_TYPE_ACTION:
    case SV_TYPE_KEEPALIVE:
        return 0;
    }
    *value = parsed;
    return 1;
}

std::string sim_value_to_text(const SimValue &value)
{
    switch (value.type) {
    case SV_TYPE_BOOL:
    case SV_TYPE_INT:
    // Numbers print as unsigned, so an INT stored from "-1" shows as 4294967295.
    case SV_TYPE_LONG: return std::to_string(value.number);
    case SV_TYPE_FLOAT: return float_text(ipc_value_to_float(value.number));
    case SV_TYPE_STRING:
    case SV_TYPE_BUFFER: return escape(value.bytes);
    case SV_TYPE_ACTION:
    case SV_TYPE_KEEPALIVE: break;
    }
    return std::string();
}

// Parses each catalogue default into the store; the first default that does not parse stops with
// 0. Action and keepalive ids get no entry, so any later store to them fails.
int sim_values_init(Sim *sim)
{
    for (int i = 0; i < STATEVAL_CATALOGUE_SIZE; i++) {
        const StatevalInfo &info = STATEVAL_CATALOGUE[i];
        if (info.type == SV_TYPE_ACTION || info.type == SV_TYPE_KEEPALIVE)
            continue;
        SimValue value;
        if (!sim_value_from_text(info.type, info.default_value, &value)) {
            fprintf(stderr, "centrald-sim: bad default value of %s: %s\n", info.name, info.default_value);
            return 0;
        }
        sim->values[info.id] = value;
    }
    return 1;
}

// The caller holds sim->mutex. The id must already exist with the same type. A pending entry for
// the id takes the new value too, so both agree.
int sim_store_locked(Sim *sim, uint16_t id, const SimValue &value)
{
    auto found = sim->values.find(id);
    if (found == sim->values.end() || found->second.type != value.type)
        return 0;
    found->second = value;
    auto pending = sim->pending.find(id);
    if (pending != sim->pending.end())
        pending->second = value;
    return 1;
}

// The lock is released before sim_notify, and a notification goes out only when the store
// succeeded.
int sim_set_value(Sim *sim, uint16_t id, const SimValue &value, int notify)
{
    {
        std::lock_guard<std::mutex> lock(sim->mutex);
        if (!sim_store_locked(sim, id, value))
            return 0;
    }
    if (notify)
        sim_notify(sim, id);
    return 1;
}

int sim_set_bool(Sim *sim, uint16_t id, bool value, int notify)
{
    return set_typed(sim, id, SV_TYPE_BOOL, value ? 1 : 0, std::string(), notify);
}

int sim_set_int(Sim *sim, uint16_t id, uint32_t value, int notify)
{
    return set_typed(sim, id, SV_TYPE_INT, value, std::string(), notify);
}

int sim_set_long(Sim *sim, uint16_t id, uint64_t value, int notify)
{
    return set_typed(sim, id, SV_TYPE_LONG, value, std::string(), notify);
}

int sim_set_float(Sim *sim, uint16_t id, float value, int notify)
{
    return set_typed(sim, id, SV_TYPE_FLOAT, ipc_value_from_float(value), std::string(), notify);
}

int sim_set_string(Sim *sim, uint16_t id, const std::string &value, int notify)
{
    return set_typed(sim, id, SV_TYPE_STRING, 0, value, notify);
}

int sim_set_buffer(Sim *sim, uint16_t id, const std::vector<uint8_t> &value, int notify)
{
    return set_typed(sim, id, SV_TYPE_BUFFER, 0, std::string(value.begin(), value.end()), notify);
}

namespace {

// A typed read of the store; convert turns the stored value into the caller's.
template <typename T, typename Convert>
int get_typed(Sim *sim, uint16_t id, StatevalType type, T *value, Convert convert)
{
    SimValue stored;
    if (!get_value(sim, id, type, &stored))
        return 0;
    *value = convert(stored);
    return 1;
}

}  // namespace

int sim_get_bool(Sim *sim, uint16_t id, bool *value)
{
    return get_typed(sim, id, SV_TYPE_BOOL, value, [](const SimValue &v) { return v.number != 0; });
}

int sim_get_int(Sim *sim, uint16_t id, uint32_t *value)
{
    return get_typed(sim, id, SV_TYPE_INT, value, [](const SimValue &v) { return (uint32_t)v.number; });
}

int sim_get_long(Sim *sim, uint16_t id, uint64_t *value)
{
    return get_typed(sim, id, SV_TYPE_LONG, value, [](const SimValue &v) { return v.number; });
}

int sim_get_float(Sim *sim, uint16_t id, float *value)
{
    return get_typed(sim, id, SV_TYPE_FLOAT, value, [](const SimValue &v) { return ipc_value_to_float(v.number); });
}

int sim_get_string(Sim *sim, uint16_t id, std::string *value)
{
    return get_typed(sim, id, SV_TYPE_STRING, value, [](const SimValue &v) { return v.bytes; });
}

int sim_get_buffer(Sim *sim, uint16_t id, std::vector<uint8_t> *value)
{
    return get_typed(sim, id, SV_TYPE_BUFFER, value,
                     [](const SimValue &v) { return std::vector<uint8_t>(v.bytes.begin(), v.bytes.end()); });
}

// The text is parsed by the type the catalogue gives the id; an id not in the catalogue returns 0.
int sim_set_text(Sim *sim, uint16_t id, const std::string &text, int notify)
{
    const StatevalInfo *info = stateval_info(id);
    SimValue value;
    if (!info || !sim_value_from_text(info->type, text, &value))
        return 0;
    return sim_set_value(sim, id, value, notify);
}

// Formats whatever type is stored; action and keepalive ids have no entry and return 0.
int sim_get_text(Sim *sim, uint16_t id, std::string *text)
{
    std::lock_guard<std::mutex> lock(sim->mutex);
    auto found = sim->values.find(id);
    if (found == sim->values.end())
        return 0;
    *text = sim_value_to_text(found->second);
    return 1;
}

// A word that reads as a number from 0 to 65535 is looked up as an id, and the names are not
// tried. Any other word is matched against the catalogue names.
const StatevalInfo *sim_find_stateval(const std::string &word)
{
    uint64_t number;
    if (sim_parse_number(word, 0, UINT16_MAX, &number))
        return stateval_info((uint16_t)number);
    for (int i = 0; i < STATEVAL_CATALOGUE_SIZE; i++)
        if (word == STATEVAL_CATALOGUE[i].name)
            return &STATEVAL_CATALOGUE[i];
    return nullptr;
}
