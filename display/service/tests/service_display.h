// The service menu's program for the end-to-end tests: a configuration's
// program with the probe under an X server of its own against the daemon
// stand-in, touched only through the X server's pointer. What the menu shows
// comes from the probe lines the program prints and from grabs of the
// window; what it sends, from the stand-in's journal.
#pragma once

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "client.h"
#include "display_process.h"
#include "display_warnings.h"
#include "patience.h"
#include "pointer_landing.h"
#include "probe_lines.h"
#include "sim.h"

namespace service_e2e {

using Clock = std::chrono::steady_clock;
constexpr int START_TIMEOUT_MS = 60000;
const char LEVEL3_CODE[] = "2580";
const char LEVEL1_CODE[] = "1357";

struct Point {
    int x = -1;
    int y = -1;
};

// A stand-in with a configuration's cabin, an X server and the
// configuration's program with the probe.
class Display
{
public:
    explicit Display(const std::string &name) : m_name(name), m_dir(makeTempDir()), m_x(1280, 800)
    {
        m_socket = m_dir + "/socket";
        m_sim = sim_start(m_socket.c_str(), (std::string(SERVICE_CABINS_DIR "/") + name + ".conf").c_str());
        control("timing second=100 pre=0 update=150 restart=100");
        control("set SV_LANGUAGE 1");
        control(std::string("auth ") + LEVEL3_CODE + " 3");
        control(std::string("auth ") + LEVEL1_CODE + " 1");
    }
    ~Display()
    {
        m_child.reset();
        if (m_sim)
            sim_stop(m_sim);
        std::system(("rm -rf '" + m_dir + "'").c_str());
    }

    Sim *sim() { return m_sim; }
    const std::string &name() const { return m_name; }
    std::string control(const std::string &line)
    {
        std::string answer;
        if (m_sim)
            sim_control(m_sim, line, &answer);
        return answer;
    }
    // Control lines joined by ';'.
    void controls(const std::string &lines)
    {
        std::istringstream each(lines);
        for (std::string line; std::getline(each, line, ';');)
            control(line);
    }
    // Waits until the display has every value the stand-in sent so far: a
    // new software version sent after them shows once they have all come
    // (one connection, in order).
    bool caughtUp()
    {
        const std::string version = "0.0." + std::to_string(++m_catchUps);
        control("set SV_SOFTWARE_VERSION " + version);
        return waitFor("installed=" + version);
    }
    std::string hwclockCalls() const { return readFile(m_dir + "/hwclock.log"); }
    std::string output() const { return readFile(m_dir + "/stdout") + m_child->standardError(); }

    bool start()
    {
        if (m_dir.empty() || !m_x.running() || !m_sim)
            return false;
        m_child = std::make_unique<ChildProcess>(
            std::string(SERVICE_PROBES_DIR "/service_probe_") + m_name,
            std::vector<std::string>{"DISPLAY=" + m_x.display(), "VYR_SOCKPATH=" + m_socket,
                                     "XDG_RUNTIME_DIR=" + m_dir, "QT_QPA_PLATFORM=xcb",
                                     "SERVICE_PROBE_COMMANDS=" + m_dir + "/commands",
                                     "HWCLOCK_STUB_LOG=" + m_dir + "/hwclock.log",
                                     "QT_MESSAGE_PATTERN=qtmsg %{type}: %{message}"},
            m_dir);
        return m_child->pid() > 0 && waitFor("service=inactive main=active", START_TIMEOUT_MS);
    }

    // The properties menu's road: the code checked by the handler, then the
    // service menu opened, once it has slid in and come to rest.
    bool login(const char *code)
    {
        std::ofstream(m_dir + "/commands", std::ios::app) << "login " << code << "\n";
        return waitFor("service=active") && where("saveMouseArea").x >= 0;
    }

    std::string lastLine(const char *prefix) const { return lastLineStarting(readFile(m_dir + "/stdout"), prefix); }
    std::string probe() const { return lastLine("probe "); }
    std::string shown(const char *key) const { return probeFields(probe())[key]; }

    bool waitFor(const std::string &expected, int timeoutMs = STEP_TIMEOUT_MS) const
    {
        return waitUntil([&]() { return matches(probeFields(probe()), expected); }, timeoutMs);
    }

    // Where a target is once it has come to rest (pages slide and lists
    // scroll at the pace of the frames); waits for it to be shown. The probe
    // lists a target only once it has stood still in the program's own time.
    Point where(const std::string &target, int timeoutMs = STEP_TIMEOUT_MS) const
    {
        std::string at;
        if (!waitUntil([&]() { return !(at = probeFields(lastLine("at "))[target]).empty(); }, timeoutMs))
            return {};
        return {std::stoi(at), std::stoi(at.substr(at.find(',') + 1))};
    }

    bool tap(const std::string &target)
    {
        const Point at = where(target);
        if (at.x < 0)
            return false;
        // The pointer rests before the press, so the press lands where it is.
        // Once the release is taken, a key's debounce runs: the probe lists
        // the key again when it has ended, in the program's own time.
        return pointerLanding("mousemove " + position(at) + " sleep 0.05 click 1", "releases");
    }
    // Scrolls `list` until `target` shows, then taps it. The list must have
    // come to rest first: a page still sliding in moves its rows, and a drag
    // meant for a row not shown yet would scroll the wanted row away. The
    // drag starts `aside` pixels left of the list's centre (on the page), off
    // the controls in the middle of its rows.
    bool tapIn(const std::string &list, const std::string &target, int aside = 0)
    {
        for (int tries = 0;; ++tries) {
            if (where(list).x < 0)
                return false;
            if (where(target, 3000).x >= 0)
                return tap(target);
            if (tries == 8 || !scroll(list, 200, aside))
                return false;
        }
    }
    // Waits until `target` is no longer shown.
    bool gone(const std::string &target, int timeoutMs = STEP_TIMEOUT_MS) const
    {
        return waitUntil([&]() { return !probeFields(lastLine("at ")).count(target); }, timeoutMs);
    }
    bool press(Point at)
    {
        return pointerLanding("mousemove " + position(at) + " mousedown 1");
    }
    void release() { pointer("mouseup 1"); }
    // A hold let go while its timer still runs, as the program's own clock
    // has it: the press and its release go out in one pointer action a
    // tenth of a second apart, so no wait of the test falls between them;
    // the probe names the holds that ran when the release came, before the
    // program took it. Then waited for until no hold runs.
    bool shortHold(Point at, const std::string &hold)
    {
        const bool landed = pointerLanding(shortHoldAction(position(at)), "releases");
        return landed && waitFor("holding=") && shown("runningAtRelease") == hold;
    }
    // A hold kept until its timer has ended (`done` sees what it did), then
    // released.
    template <typename Done>
    bool fullHold(Point at, const std::string &hold, Done done)
    {
        const bool held = press(at) && waitFor("holding=" + hold) && done() && waitFor("holding=");
        release();
        return held;
    }
    // Drags the content under `target` up by `pixels`, starting `aside`
    // pixels left of its centre. The standing cabin's pages are turned by
    // 270 degrees: their up is the window's left, their left the window's down.
    bool scroll(const std::string &target, int pixels, int aside = 0)
    {
        const bool turned = m_name == "stelodisplay";
        Point at = where(target);
        if (at.x < 0)
            return false;
        at = turned ? Point{at.x, at.y + aside} : Point{at.x - aside, at.y};
        bool landed = pointerLanding("mousemove " + position(at) + " mousedown 1");
        // Each step taken before the next: steps merged into one would be
        // spent on the drag threshold.
        for (int step = 1; landed && step <= 10; ++step) {
            const Point to = turned ? Point{at.x - pixels * step / 10, at.y} : Point{at.x, at.y - pixels * step / 10};
            landed = pointerLanding("mousemove " + position(to), "moves");
        }
        pointer("sleep 0.2 mouseup 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return landed;
    }
    // Types `text` on the on-screen keyboard and confirms it: digits on the
    // numeric pad when it shows, else every character on its key (char.X).
    // The keyboard opens on capitals and drops to small letters after a key
    // (`capitals` false: it shows them already); shift switches between the two.
    bool type(const std::string &text, bool capitals = true)
    {
        if (where("screenKeyboard.enter").x < 0)
            return false;
        const bool numeric = where("digit0", 1000).x >= 0;
        for (char c : text) {
            const std::string key(1, c);
            const bool letter = std::isalpha(static_cast<unsigned char>(c));
            if (!numeric && letter && bool(std::isupper(static_cast<unsigned char>(c))) != capitals &&
                !tap("screenKeyboard.shift"))
                return false;
            if (!typeKey(numeric ? "digit" + key : "char." + key))
                return false;
            capitals = false;
        }
        return tap("screenKeyboard.enter");
    }

    // Taps a key until the entry has grown by its character: a key takes
    // one press per 120 ms of the program's time, which a busy machine can
    // stretch past the pause after a tap.
    bool typeKey(const std::string &key)
    {
        const int before = std::stoi(shown("typed"));
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!tap(key))
                return false;
            if (waitFor("typed=" + std::to_string(before + 1), 5000))
                return true;
        }
        return false;
    }

    // Callers first wait until the probe shows what the picture is named for.
    bool grab(const std::string &file) const
    {
        const std::string path = SERVICE_SCREENSHOT_DIR "/" + file;
        std::remove(path.c_str());
        return std::system(x("import -window root '" + path + "'").c_str()) == 0 && !readFile(path).empty();
    }

    // One pixel of a grab as ImageMagick names it: "srgb(R,G,B)".
    std::string pixel(const std::string &file, int x, int y) const
    {
        const std::string out = m_dir + "/pixel";
        const std::string command = "convert '" SERVICE_SCREENSHOT_DIR "/" + file + "' -format '%[pixel:p{" +
                                    std::to_string(x) + "," + std::to_string(y) + "}]' info: > '" + out + "'";
        std::system(command.c_str());
        return readFile(out);
    }

private:
    std::string x(const std::string &command) const { return "DISPLAY=" + m_x.display() + " " + command; }
    static std::string position(Point at) { return std::to_string(at.x) + " " + std::to_string(at.y); }
    void pointer(const std::string &action) { std::system(x("xdotool " + action).c_str()); }
    // Sends a pointer action and waits until the program has taken one more
    // press (or move).
    bool pointerLanding(const std::string &action, const char *taken = "presses")
    {
        return landing([&]() { return shown(taken); }, [&]() { pointer(action); });
    }

    std::string m_name;
    std::string m_dir;
    XServer m_x;
    std::string m_socket;
    Sim *m_sim = nullptr;
    std::unique_ptr<ChildProcess> m_child;
    int m_catchUps = 0;
};

inline int lastClient(Sim *sim)
{
    int client = 0;
    for (const SimRequest &request : sim_journal(sim))
        client = std::max(client, request.client);
    return client;
}

inline std::string stored(Display &display, const char *id)
{
    std::string answer = display.control(std::string("get ") + id);
    return answer.substr(0, answer.find_last_not_of("\n") + 1);
}

// Waits until the journal holds `count` requests of `command` on `id`.
inline bool writes(Display &display, uint16_t command, int id, int count)
{
    return sim_journal_wait(display.sim(), command, id, count, STEP_TIMEOUT_MS);
}

// Opens a drop-down list, taps the entry with `text` (blanks as "_") and
// waits until the list has closed.
inline bool choose(Display &display, const char *combo, const std::string &text)
{
    return display.tap(combo) && display.tap("option." + text) && display.gone("option." + text);
}

// The values written to `id` by `command` since the journal was cleared, each
// checked to come from the user.
inline std::vector<std::string> userWrites(Display &display, uint16_t command, int id)
{
    std::vector<std::string> values;
    for (const SimRequest &request : sim_journal(display.sim())) {
        if (request.command == command && request.id == id) {
            EXPECT_EQ(request.origin, uint32_t(ORIGIN_USER)) << id;
            values.push_back(request.value);
        }
    }
    return values;
}
}  // namespace service_e2e
