// The control line language of the stand-in, shared by its control channel
// and its configuration files.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "cabin.h"
#include "sim_state.h"

namespace {

// A line split into words; the value of set and on-action is the rest of the
// line after the single space that follows the id.
struct Line {
    std::string text;
    size_t pos = 0;

    // Skips leading spaces, then returns up to the next space; at the end of the line it returns
    // an empty word, which callers treat as missing.
    std::string word()
    {
        while (pos < text.size() && text[pos] == ' ')
            pos++;
        size_t start = pos;
        while (pos < text.size() && text[pos] != ' ')
            pos++;
        return text.substr(start, pos - start);
    }
    // Skips exactly one character, the space after the id, and returns everything left, so "set
    // NAME  a b" yields " a b" with its extra spaces kept; pos then sits at the end.
    std::string rest()
    {
        if (pos < text.size())
            pos++;
        std::string value = text.substr(pos);
        pos = text.size();
        return value;
    }
    // Skips trailing spaces, so a line that ends in spaces still counts as finished.
    bool at_end()
    {
        while (pos < text.size() && text[pos] == ' ')
            pos++;
        return pos == text.size();
    }
};

// Always returns 0, so a handler can set the error and fail in one return.
int fail(std::string *answer, const std::string &message)
{
    *answer = message;
    return 0;
}

int take_id(Line *line, const StatevalInfo **info, std::string *answer)
{
    std::string word = line->word();
    if (word.empty())
        return fail(answer, "missing id");
    *info = sim_find_stateval(word);
    return *info ? 1 : fail(answer, "unknown id: " + word);
}

// A catalogue name or any 16-bit number: faults and notifications may name
// ids the catalogue does not know.
int any_id(const std::string &word, uint16_t *id)
{
    // The catalogue is tried first; only a word it lacks is read as a number.
    const StatevalInfo *info = sim_find_stateval(word);
    uint64_t number;
    if (info)
        *id = info->id;
    else if (sim_parse_number(word, 0, UINT16_MAX, &number))
        *id = (uint16_t)number;
    else
        return 0;
    return 1;
}

int take_value_id(Line *line, const StatevalInfo **info, std::string *answer)
{
    if (!take_id(line, info, answer))
        return 0;
    // Actions and keepalives carry no value, so set, get and the target of on-action refuse them.
    if ((*info)->type == SV_TYPE_ACTION || (*info)->type == SV_TYPE_KEEPALIVE)
        return fail(answer, std::string("not a value: ") + (*info)->name);
    return 1;
}

int no_more(Line *line, std::string *answer)
{
    return line->at_end() ? 1 : fail(answer, "unexpected words: " + line->text.substr(line->pos));
}

int run_set(Sim *sim, Line *line, std::string *answer)
{
    const StatevalInfo *info;
    if (!take_value_id(line, &info, answer))
        return 0;
    // The value may hold spaces, since rest takes the whole remainder; it is parsed by the id's
    // type before anything is set.
    std::string text = line->rest();
    SimValue value;
    if (!sim_value_from_text(info->type, text, &value))
        return fail(answer, "bad value: " + text);
    sim_set_value(sim, info->id, value, 1);
    return 1;
}

int run_get(Sim *sim, Line *line, std::string *answer)
{
    const StatevalInfo *info;
    if (!take_value_id(line, &info, answer) || !no_more(line, answer))
        return 0;
    // Secret ids are still looked up and checked like any other; only their value is held back.
    if (sim_secret_id(info->id)) {
        *answer = "***";
        return 1;
    }
    return sim_get_text(sim, info->id, answer);
}

int run_notify(Sim *sim, Line *line, std::string *answer)
{
    std::string word = line->word();
    uint16_t id;
    if (!any_id(word, &id))
        return fail(answer, "unknown id: " + word);
    if (!no_more(line, answer))
        return 0;
    sim_notify(sim, id);
    return 1;
}

// key=value options of fail.
int take_fault_option(const std::string &option, SimFault *fault, std::string *answer)
{
    size_t equals = option.find('=');
    std::string key = option.substr(0, equals);
    std::string text = equals == std::string::npos ? std::string() : option.substr(equals + 1);
    uint64_t number;
    if (key == "command") {
        // A missing 0x prefix is added, so the command is always read as hex: "command=2a" and
        // "command=0x2a" both give 0x2a.
        std::string hex = text.compare(0, 2, "0x") == 0 ? text : "0x" + text;
        if (!sim_parse_number(hex, 0, UINT16_MAX, &number))
            return fail(answer, "bad value: " + option);
        fault->command = (uint16_t)number;
    } else if (key == "id" || key == "notify") {
        uint16_t id;
        if (!any_id(text, &id))
            return fail(answer, "unknown id: " + text);
        if (key == "id")
            fault->id = id;
        else
            fault->notify_id = id;
    } else if (key == "times" || key == "arg") {
        // times accepts -1 as its least value and arg 0; the cast through int64_t keeps a negative
        // times negative.
        if (!sim_parse_number(text, key == "times" ? -1 : 0, INT32_MAX, &number))
            return fail(answer, "bad value: " + option);
        (key == "times" ? fault->times : fault->arg) = (int)(int64_t)number;
    } else {
        return fail(answer, "unknown option: " + option);
    }
    return 1;
}

int run_fail(Sim *sim, Line *line, std::string *answer)
{
    std::string kind = line->word();
    SimFault fault{};
    if (!sim_fault_kind_from_name(kind, &fault.kind))
        return fail(answer, "unknown fault: " + kind);
    // Options are read until the line ends; the first bad one fails the whole command and no fault
    // is added.
    while (!line->at_end())
        if (!take_fault_option(line->word(), &fault, answer))
            return 0;
    sim_add_fault(sim, fault);
    return 1;
}

int run_clear_faults(Sim *sim, Line *line, std::string *answer)
{
    if (!no_more(line, answer))
        return 0;
    sim_clear_faults(sim);
    return 1;
}

int run_journal(Sim *sim, Line *line, std::string *answer)
{
    if (!no_more(line, answer))
        return 0;
    std::vector<SimRequest> requests;
    std::vector<std::pair<size_t, uint8_t>> commands;
    {
        // Both journals are copied under the lock and formatted after it is released.
        std::lock_guard<std::mutex> lock(sim->mutex);
        requests = sim->journal;
        commands = sim->audio_journal;
    }
    // An audio entry with index i is printed just before request i, and one whose index equals the
    // request count after all requests, which is why the loop runs one past the last request; with
    // two requests and audio at 0 and 2 the order is audio, request 0, request 1, audio.
    auto next_command = commands.begin();
    auto add_line = [answer](const std::string &line) { *answer += (answer->empty() ? "" : "\n") + line; };
    for (size_t i = 0; i <= requests.size(); i++) {
        for (; next_command != commands.end() && next_command->first == i; ++next_command)
            add_line("audio " + std::to_string(next_command->second));
        if (i == requests.size())
            break;
        const SimRequest &request = requests[i];
        char head[96];
        snprintf(head, sizeof(head), "client=%d command=0x%02x id=%u origin=%u value=", request.client,
                 request.command, request.id, request.origin);
        add_line(head + request.value);
    }
    return 1;
}

int run_journal_clear(Sim *sim, Line *line, std::string *answer)
{
    if (!no_more(line, answer))
        return 0;
    sim_journal_clear(sim);
    return 1;
}

int run_auth(Sim *sim, Line *line, std::string *answer)
{
    std::string code = line->word();
    std::string level = line->word();
    uint64_t number;
    if (code.empty() || level.empty())
        return fail(answer, "usage: auth CODE LEVEL");
    // Only what a login can use: digits, as the pad types them, that fit the
    // frame's text, and the levels the display knows.
    if (code.find_first_not_of("0123456789") != std::string::npos)
        return fail(answer, "a service code is digits only: " + code);
    if (code.size() >= IPC_TEXT_SIZE)
        return fail(answer, "a service code has at most " + std::to_string(IPC_TEXT_SIZE - 1) + " digits");
    // Parsing allows 0 to 3 and zero is then refused, leaving levels 1 to 3.
    if (!sim_parse_number(level, 0, 3, &number) || number == 0)
        return fail(answer, "the level is 1, 2 or 3: " + level);
    if (!no_more(line, answer))
        return 0;
    sim_add_auth_code(sim, code, (uint8_t)number);
    return 1;
}

int run_on_action(Sim *sim, Line *line, std::string *answer)
{
    const StatevalInfo *trigger;
    const StatevalInfo *target;
    // The trigger may be any catalogue id, an action included, while the target must hold a value.
    if (!take_id(line, &trigger, answer) || !take_value_id(line, &target, answer))
        return 0;
    std::string text = line->rest();
    SimValue value;
    // The value is checked against the target's type here but is passed on as the text itself.
    if (!sim_value_from_text(target->type, text, &value))
        return fail(answer, "bad value: " + text);
    sim_on_action(sim, trigger->id, target->id, text);
    return 1;
}

int run_restart(Sim *sim, Line *line, std::string *answer)
{
    if (!no_more(line, answer))
        return 0;
    sim_drop_connections(sim);
    return 1;
}

int run_quit(Sim *sim, Line *line, std::string *answer)
{
    if (!no_more(line, answer))
        return 0;
    std::lock_guard<std::mutex> lock(sim->mutex);
    sim->quit_requested = true;
    return 1;
}

// A control word and its handler; each handler reads the rest of the line and returns 1 on success
// or 0 with the error in answer.
struct ControlCommand {
    const char *name;
    int (*run)(Sim *sim, Line *line, std::string *answer);
};

const ControlCommand CONTROL_COMMANDS[] = {
    {"set", run_set},
    {"get", run_get},
    {"notify", run_notify},
    {"fail", run_fail},
    {"clear-faults", run_clear_faults},
    {"journal", run_journal},
    {"journal-clear", run_journal_clear},
    {"auth", run_auth},
    {"on-action", run_on_action},
    {"restart", run_restart},
    {"quit", run_quit},
};

}  // namespace

int sim_control(Sim *sim, const std::string &text, std::string *answer)
{
    Line line;
    line.text = text;
    // Trailing CR and LF are stripped so a line with either ending parses the same.
    while (!line.text.empty() && (line.text.back() == '\r' || line.text.back() == '\n'))
        line.text.pop_back();
    answer->clear();
    std::string name = line.word();
    for (const ControlCommand &command : CONTROL_COMMANDS)
        if (name == command.name)
            return command.run(sim, &line, answer);
    // A word no table entry knows goes to the cabin with the whole line, its name included; a
    // negative result means the cabin does not know it either.
    int cabin = sim_cabin_control(sim, line.text, answer);
    return cabin >= 0 ? cabin : fail(answer, "unknown command: " + name);
}

int sim_apply_config(Sim *sim, const char *path)
{
    std::ifstream file(path);
    if (!file) {
        fprintf(stderr, "centrald-sim: cannot read config %s: %s\n", path, strerror(errno));
        return 0;
    }
    std::string line;
    // number counts every line read, skipped ones too, so an error names the line as it stands in
    // the file.
    for (int number = 1; std::getline(file, line); number++) {
        // Blank lines and lines whose first character after spaces, tabs and CR is # are skipped;
        // that leading run is also dropped before a command runs.
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        // include is handled here rather than by sim_control and gets this file's path with the
        // rest of the line; a failed include stops the whole file.
        if (line.compare(first, 8, "include ") == 0) {
            if (!sim_cabin_include(sim, path, line.substr(first + 8)))
                return 0;
            continue;
        }
        std::string answer;
        // The first failing line stops the file and is reported with path and line number; lines
        // before it stay applied.
        if (!sim_control(sim, line.substr(first), &answer)) {
            fprintf(stderr, "centrald-sim: %s:%d: %s\n", path, number, answer.c_str());
            return 0;
        }
    }
    return 1;
}
