// Control lines that drive the cabin by hand and from tests, and the
// include line of configuration files.
#include <cstdio>
#include <cstring>
#include <sstream>

#include "cabin.h"

namespace {

// Includes may nest four levels below the first configuration file before sim_cabin_include
// refuses.
constexpr int MAX_INCLUDE_DEPTH = 4;
// A run function's result for a line of the wrong form: the answer is the
// command's usage.
constexpr int WRONG_FORM = -2;

// A control line split into words, plus the raw line so that after() can return free text with its
// inner spaces.
struct Words {
    std::vector<std::string> list;
    std::string after(size_t count) const;  // the text after the first count words
    std::string text;
};

// Skips count words separated by single spaces and drops one space after them, e.g. after(3) of
// "error 1 2 Cap|Msg" gives "Cap|Msg"; fewer words than count give an empty string, and any
// further spaces stay in the result.
std::string Words::after(size_t count) const
{
    size_t pos = 0;
    for (size_t i = 0; i < count; i++) {
        pos = text.find_first_not_of(' ', pos);
        pos = pos == std::string::npos ? text.size() : text.find(' ', pos);
        if (pos == std::string::npos)
            return std::string();
    }
    return pos < text.size() ? text.substr(pos + 1) : std::string();
}

// Sets the answer and returns 0, so a run function can fail in one expression.
int fail(std::string *answer, const std::string &message)
{
    *answer = message;
    return 0;
}

// Parses an unsigned number from 0 up to max.
int number(const std::string &word, uint64_t max, uint64_t *out)
{
    return sim_parse_number(word, 0, max, out);
}

// Text with the escapes of string values.
int text_value(const std::string &text, std::string *out)
{
    SimValue value;
    if (!sim_value_from_text(SV_TYPE_STRING, text, &value))
        return 0;
    *out = value.bytes;
    return 1;
}

// A code by its number or by the name the display shows for it.
int code(const std::string &word, const std::vector<std::string> &names, uint32_t *out)
{
    // Empty names are skipped, so index 0 can only be given by number; e.g. "warn" gives 2 and "9"
    // gives 9.
    for (size_t i = 0; i < names.size(); i++)
        if (!names[i].empty() && word == names[i]) {
            *out = (uint32_t)i;
            return 1;
        }
    uint64_t value;
    if (!number(word, UINT32_MAX, &value))
        return 0;
    *out = (uint32_t)value;
    return 1;
}

const std::vector<std::string> ERROR_TYPES = {"", "info", "warn", "err", "permission", "laundry", "daliinit"};
const std::vector<std::string> ERROR_USERS = {"", "block", "blocksm", "confirm", "yesno", "cancel", "reauth"};

// Accepts exactly "session start" or "session stop".
int run_session(SimCabin *cabin, const Words &words, std::string *)
{
    if (words.list.size() == 2 && words.list[1] == "start")
        cabin_session_start(cabin);
    else if (words.list.size() == 2 && words.list[1] == "stop")
        cabin_session_stop(cabin);
    else
        return WRONG_FORM;
    return 1;
}

// TYPE and USER take a name or a number; the text after them splits at its first '|' into caption
// and message, and with no '|' the message is empty.
int run_error(SimCabin *cabin, const Words &words, std::string *answer)
{
    uint32_t type, user;
    if (words.list.size() < 3)
        return WRONG_FORM;
    if (!code(words.list[1], ERROR_TYPES, &type))
        return fail(answer, "bad type: " + words.list[1]);
    if (!code(words.list[2], ERROR_USERS, &user))
        return fail(answer, "bad user code: " + words.list[2]);
    std::string texts = words.after(3), caption, message;
    size_t bar = texts.find('|');
    if (!text_value(texts.substr(0, bar), &caption) ||
        !text_value(bar == std::string::npos ? std::string() : texts.substr(bar + 1), &message))
        return fail(answer, "bad text: " + texts);
    return cabin_error_raise(cabin, type, user, caption, message) ? 1 : fail(answer, "cannot raise");
}

int run_error_clear(SimCabin *cabin, const Words &words, std::string *)
{
    if (words.list.size() != 1)
        return WRONG_FORM;
    cabin_error_clear(cabin);
    return 1;
}

// LEVEL must fit in a byte and TIME is a signed 64-bit number; the rest of the line, escapes
// decoded, is the log text.
int run_log(SimCabin *cabin, const Words &words, std::string *answer)
{
    uint64_t level, time;
    CabinLogRecord record;
    if (words.list.size() < 4 || (words.list[1] != "system" && words.list[1] != "user"))
        return WRONG_FORM;
    if (!number(words.list[2], UINT8_MAX, &level) || !sim_parse_number(words.list[3], INT64_MIN, INT64_MAX, &time))
        return fail(answer, "bad level or time");
    if (!text_value(words.after(4), &record.text))
        return fail(answer, "bad text: " + words.after(4));
    record.level = (uint8_t)level;
    record.time = (int64_t)time;
    cabin_log_add(cabin, words.list[1] == "system" ? CABIN_LOG_SYSTEM : CABIN_LOG_USER, record);
    return 1;
}

// The ESSID and passphrase are single words with string escapes; SIGNAL runs from 0 to 100, and
// each call appends a network, so the same ESSID twice gives two entries.
int run_wifi(SimCabin *cabin, const Words &words, std::string *answer)
{
    uint64_t signal, security;
    CabinNetwork network;
    if (words.list.size() < 4 || words.list.size() > 5)
        return WRONG_FORM;
    if (!text_value(words.list[1], &network.essid))
        return fail(answer, "bad essid: " + words.list[1]);
    if (!number(words.list[2], 100, &signal))
        return fail(answer, "bad signal (0 to 100): " + words.list[2]);
    if (!number(words.list[3], INT32_MAX, &security))
        return fail(answer, "bad security: " + words.list[3]);
    if (words.list.size() == 5 && !text_value(words.list[4], &network.passphrase))
        return fail(answer, "bad passphrase");
    network.signal = (uint8_t)signal;
    network.security = (int32_t)security;
    cabin->networks.push_back(network);
    return 1;
}

// Tube runs 1 to 7 and address 1 to 127; the optional fifth word must be exactly "old" and only
// marks old firmware.
int run_ballast(SimCabin *cabin, const Words &words, std::string *answer)
{
    uint64_t tube, address;
    CabinBallast ballast;
    if (words.list.size() < 4 || words.list.size() > 5 || (words.list.size() == 5 && words.list[4] != "old"))
        return WRONG_FORM;
    if (!number(words.list[1], 7, &tube) || tube == 0 || !number(words.list[2], 127, &address) || address == 0)
        return fail(answer, "bad tube or address");
    ballast.tube = (uint8_t)tube;
    ballast.address = (uint8_t)address;
    ballast.firmware = words.list[3];
    ballast.old_firmware = words.list.size() == 5;
    cabin->ballasts.push_back(ballast);
    return 1;
}

// Tube 0 passes the parse here; a ballast that is absent on the tube is reported, not treated as a
// usage error.
int run_dali_level(SimCabin *cabin, const Words &words, std::string *answer)
{
    uint64_t tube, address;
    uint8_t level;
    if (words.list.size() != 3 || !number(words.list[1], 7, &tube) || !number(words.list[2], 127, &address))
        return WRONG_FORM;
    if (!cabin_dali_level(cabin, (int)tube, (int)address, &level))
        return fail(answer, "no ballast " + words.list[2] + " on tube " + words.list[1]);
    *answer = std::to_string(level);
    return 1;
}

int run_condensate(SimCabin *cabin, const Words &words, std::string *)
{
    if (words.list.size() != 2 || (words.list[1] != "0" && words.list[1] != "1"))
        return WRONG_FORM;
    cabin_condensate(cabin, words.list[1] == "1");
    return 1;
}

// No names reports the stick as gone; each name must decode to a non-empty text without ':' or the
// whole line is refused.
int run_video_usb(SimCabin *cabin, const Words &words, std::string *answer)
{
    std::vector<std::string> names;
    for (size_t i = 1; i < words.list.size(); i++) {
        std::string name;
        if (!text_value(words.list[i], &name) || name.empty() || name.find(':') != std::string::npos)
            return fail(answer, "bad file name: " + words.list[i]);
        names.push_back(name);
    }
    cabin_video_usb(cabin, names);
    return 1;
}

// Each KEY=N sets one CabinTiming field through a member pointer, with N from 0 to 3600000 in the
// field's own unit.
int run_timing(SimCabin *cabin, const Words &words, std::string *answer)
{
    struct Key {
        const char *name;
        int CabinTiming::*field;
    };
    static const Key KEYS[] = {
        {"second", &CabinTiming::second_ms}, {"pre", &CabinTiming::pre_s},   {"sensor", &CabinTiming::sensor_ms},
        {"test", &CabinTiming::test_ms},     {"scan", &CabinTiming::scan_ms}, {"join", &CabinTiming::join_ms},
        {"dali", &CabinTiming::dali_ms},     {"update", &CabinTiming::update_ms}, {"restart", &CabinTiming::restart_ms},
        {"idle", &CabinTiming::idle_ms},
    };
    if (words.list.size() < 2)
        return WRONG_FORM;
    // Changes go into a copy that is stored only when every option parsed, so one bad option
    // leaves all timings unchanged.
    CabinTiming timing = cabin->timing;
    for (size_t i = 1; i < words.list.size(); i++) {
        const std::string &option = words.list[i];
        size_t equals = option.find('=');
        const Key *key = nullptr;
        for (const Key &candidate : KEYS)
            if (option.compare(0, equals, candidate.name) == 0 && equals == strlen(candidate.name))
                key = &candidate;
        uint64_t value;
        if (!key || equals == std::string::npos || !number(option.substr(equals + 1), 3600000, &value))
            return fail(answer, "bad timing: " + option);
        timing.*(key->field) = (int)value;
    }
    cabin->timing = timing;
    return 1;
}

int run_audio_helper(SimCabin *cabin, const Words &words, std::string *answer)
{
    if (words.list.size() != 4)
        return WRONG_FORM;
    return cabin_audio_start(cabin, words.list[1], words.list[2], words.list[3], answer);
}

int run_audio(SimCabin *cabin, const Words &words, std::string *answer)
{
    uint64_t command;
    if (words.list.size() != 2 || !number(words.list[1], 255, &command))
        return WRONG_FORM;
    // Any byte up to 255 goes to the helper unchecked; a 0 result means it was not written.
    return cabin_audio_send(cabin, (uint8_t)command) ? 1 : fail(answer, "no audio helper connected");
}

struct CabinCommand {
    const char *name;
    const char *usage;
    int (*run)(SimCabin *cabin, const Words &words, std::string *answer);
};

// First words are matched in this order; the usage texts double as the help lines of
// sim_cabin_usage.
const CabinCommand CABIN_COMMANDS[] = {
    {"session", "session start|stop", run_session},
    {"error", "error TYPE USER [CAPTION[|MESSAGE]]", run_error},
    {"error-clear", "error-clear", run_error_clear},
    {"log", "log system|user LEVEL TIME TEXT", run_log},
    {"wifi", "wifi ESSID SIGNAL SECURITY [PASSPHRASE]", run_wifi},
    {"ballast", "ballast TUBE ADDRESS FIRMWARE [old]", run_ballast},
    {"dali-level", "dali-level TUBE ADDRESS", run_dali_level},
    {"condensate", "condensate 0|1", run_condensate},
    {"audio-helper", "audio-helper PROGRAM MEDIA SINK  (starts the audio helper with MEDIA as /audio, playing to\n"
                     "       the sink whose name holds SINK, on PULSE_SERVER's socket)",
     run_audio_helper},
    {"audio", "audio CMD  (sends a command byte to the audio helper)", run_audio},
    {"video-usb", "video-usb [NAME ...]  (the video files of a USB stick; none: the stick is gone)", run_video_usb},
    {"timing", "timing KEY=N ...  (second=MS of one session second, pre=S session seconds of pre-tanning;\n"
               "       sensor test scan join dali update restart: delays in ms; idle: ms without a display's\n"
               "       activity until the user counts as inactive for video)",
     run_timing},
};

}  // namespace

// Splits the line at whitespace and runs the matching command with the cabin's mutex held; -1
// means an empty line or an unknown first word, and WRONG_FORM becomes 0 with the usage as the
// answer.
int sim_cabin_control(Sim *sim, const std::string &line, std::string *answer)
{
    Words words;
    words.text = line;
    std::istringstream stream(line);
    for (std::string word; stream >> word;)
        words.list.push_back(word);
    if (words.list.empty())
        return -1;
    for (const CabinCommand &command : CABIN_COMMANDS)
        if (words.list[0] == command.name) {
            std::lock_guard<std::mutex> lock(sim->cabin->mutex);
            const int result = command.run(sim->cabin, words, answer);
            return result == WRONG_FORM ? fail(answer, std::string("usage: ") + command.usage) : result;
        }
    return -1;
}

std::string sim_cabin_usage()
{
    std::string lines;
    for (const CabinCommand &command : CABIN_COMMANDS)
        lines += std::string("  ") + command.usage + "\n";
    return lines;
}

// A file next to the including one; no path, so a configuration reads only
// the files of its own directory.
int sim_cabin_include(Sim *sim, const char *config_path, const std::string &line)
{
    // Counts includes that are being applied on this thread, since sim_apply_config can reach this
    // function again for a nested include.
    static thread_local int depth = 0;
    // Only trailing spaces, tabs and carriage returns are trimmed.
    std::string name = line.substr(0, line.find_last_not_of(" \t\r") + 1);
    // No '/' and no leading '.' means neither subdirectories, hidden files nor "..".
    if (name.empty() || name.find('/') != std::string::npos || name[0] == '.') {
        fprintf(stderr, "centrald-sim: %s: include takes a file name of the same directory: %s\n", config_path,
                name.c_str());
        return 0;
    }
    if (depth >= MAX_INCLUDE_DEPTH) {
        fprintf(stderr, "centrald-sim: %s: includes nested too deep\n", config_path);
        return 0;
    }
    std::string path = config_path;
    size_t slash = path.rfind('/');
    // The directory part keeps its trailing slash; a configuration path without one puts the name
    // relative to the working directory.
    path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + name;
    depth++;
    int ok = sim_apply_config(sim, path.c_str());
    depth--;
    return ok;
}
