// A display under test: the stand-in with a configuration's default cabin,
// an X server of its own and the configuration's program with its probe,
// touched only through the X server's pointer. What the window shows comes
// from the probe lines and grabs of the window; what it sends, from the
// stand-in's journal. Needs SHELL_CABINS_DIR, SHELL_PROBES_DIR and
// SHELL_CONFIGURATIONS_DIR.
#pragma once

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

using Clock = std::chrono::steady_clock;
constexpr int START_TIMEOUT_MS = 60000;

struct Point {
    int x;
    int y;
};

// Qt warnings of the child other than the refusals the tests provoke.
inline std::vector<std::string> unexpectedWarnings(const std::string &standardError)
{
    std::vector<std::string> warnings;
    for (const std::string &line : displayWarnings(standardError)) {
        if (line.find("Tanning already started") == std::string::npos &&
            line.find("Tanning not started") == std::string::npos)
            warnings.push_back(line);
    }
    return warnings;
}

// The colour of one pixel of a picture, as 0xRRGGBB.
inline uint32_t pixel(const std::string &path, Point at)
{
    const std::string hex = commandOutput("convert '" + path + "' -format '%[hex:p{" + std::to_string(at.x) + "," +
                                          std::to_string(at.y) + "}]' info:- 2>/dev/null");
    return uint32_t(std::strtoul(hex.substr(0, 6).c_str(), nullptr, 16));
}

// The colours of a rectangle of a picture, each once, as 0xRRGGBB.
inline std::vector<uint32_t> coloursIn(const std::string &path, Point at, Point size)
{
    std::istringstream lines(commandOutput("convert '" + path + "' -crop " + std::to_string(size.x) + "x" +
                                           std::to_string(size.y) + "+" + std::to_string(at.x) + "+" +
                                           std::to_string(at.y) + " +repage -unique-colors -depth 8 txt:- 2>/dev/null"));
    std::vector<uint32_t> colours;
    std::string line;
    while (std::getline(lines, line)) {
        const size_t hash = line.find('#');
        if (line.rfind("# ", 0) != 0 && hash != std::string::npos)
            colours.push_back(uint32_t(std::strtoul(line.substr(hash + 1, 6).c_str(), nullptr, 16)));
    }
    return colours;
}

inline bool closeColours(uint32_t a, uint32_t b)
{
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 6)
            return false;
    }
    return true;
}

inline uint32_t standInColour(Sim *sim, uint16_t id)
{
    uint32_t value = 0;
    sim_get_int(sim, id, &value);
    return value & 0xffffff;
}

// A stand-in with the configuration's default cabin, an X server and the
// configuration's program with its probe.
class Cabin
{
public:
    // name: the configuration; background: a pixel of its page background.
    Cabin(const std::string &name, Point background)
        : m_name(name), m_background(background), m_dir(makeTempDir()), m_x(1280, 800)
    {
        m_socket = m_dir + "/socket";
        const std::string cabin = std::string(SHELL_CABINS_DIR "/") + name + ".conf";
        m_sim = sim_start(m_socket.c_str(), cabin.c_str());
        std::string answer;
        if (m_sim)
            sim_control(m_sim, "timing second=100 pre=0", &answer);
    }
    ~Cabin()
    {
        // The end of what the program said, for a test that failed.
        if (m_child && ::testing::Test::HasFailure()) {
            const std::string said = m_child->standardError();
            std::fprintf(stderr, "%s said:\n%s\n", m_name.c_str(),
                         said.substr(said.size() > 8000 ? said.size() - 8000 : 0).c_str());
        }
        m_child.reset();
        if (m_sim)
            sim_stop(m_sim);
        std::system(("rm -rf '" + m_dir + "'").c_str());
    }

    Sim *sim() { return m_sim; }
    // The stand-in ends, as a centrald that crashed: its socket is gone.
    void stopStandIn()
    {
        sim_stop(m_sim);
        m_sim = nullptr;
    }
    ChildProcess &child() { return *m_child; }
    // NAME=VALUE for the program, before start().
    void addEnvironment(const std::string &entry) { m_environment.push_back(entry); }

    // Starts the configuration's program (with the probe: the one that
    // prints probe lines) and waits until it shows its main page.
    bool start(bool probe = true)
    {
        if (m_dir.empty() || !m_x.running() || !m_sim)
            return false;
        const std::string program = probe ? std::string(SHELL_PROBES_DIR "/shell_probe_") + m_name
                                          : std::string(SHELL_CONFIGURATIONS_DIR "/") + m_name;
        std::vector<std::string> environment{"DISPLAY=" + m_x.display(), "VYR_SOCKPATH=" + m_socket,
                                             "XDG_RUNTIME_DIR=" + m_dir, "QT_QPA_PLATFORM=xcb",
                                             "QT_MESSAGE_PATTERN=qtmsg %{type}: %{message}"};
        environment.insert(environment.end(), m_environment.begin(), m_environment.end());
        const auto launch = [&]() { m_child = std::make_unique<ChildProcess>(program, environment, m_dir); };
        m_sent = {0, 0};
        launch();
        if (m_child->pid() <= 0 || (probe && !waitFor("main=active", START_TIMEOUT_MS)))
            return false;
        const auto deadline = Clock::now() + std::chrono::milliseconds(START_TIMEOUT_MS);
        bool relaunched = false;
        while (m_window.empty() && Clock::now() < deadline) {
            // With many X servers starting and ending beside it, a program
            // has been refused its server once: it is started a second time.
            int status = 0;
            if (!probe && !relaunched && m_child->wait(0, &status)) {
                relaunched = true;
                launch();
            }
            std::istringstream ids(commandOutput(x("xdotool search --onlyvisible --pid " +
                                                   std::to_string(m_child->pid()) + " 2>/dev/null")));
            ids >> m_window;
            if (m_window.empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // The side bars fade in over 250 ms after the first frame.
        const bool shown = !m_window.empty() && grabShowing(m_dir + "/first.png", m_background,
                                                            standInColour(m_sim, SV_COLOR_BG_GRADIENT_2));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return shown;
    }

    std::string lastProbe() const { return lastLineStarting(readFile(m_dir + "/stdout"), "probe "); }

    bool waitFor(const std::string &expected, int timeoutMs = STEP_TIMEOUT_MS) const
    {
        return waitUntil([&]() { return matches(probeFields(lastProbe()), expected); }, timeoutMs);
    }

    bool waitForOutput(const std::string &text, int timeoutMs = STEP_TIMEOUT_MS) const
    {
        return waitUntil([&]() { return m_child->standardError().find(text) != std::string::npos; }, timeoutMs);
    }

    // Each waits until the program has taken every press and release sent
    // so far, this one's too (a ring's debounce starts at the release), so a
    // probe line read afterwards shows what followed them.
    bool click(Point at)
    {
        apartFromTheLastClick(at);
        const bool landed = pointerTaken("mousemove " + position(at) + " click 1", 1, 1);
        m_lastClick = {at, Clock::now()};
        return landed;
    }
    bool press(Point at)
    {
        apartFromTheLastClick(at);
        return pointerTaken("mousemove " + position(at) + " mousedown 1", 1, 0);
    }
    bool release() { return pointerTaken("mouseup 1", 0, 1); }
    // The probe's runningAtRelease then names the hold timers that still ran
    // when the release came, in the program's own time.
    bool shortHold(Point at)
    {
        apartFromTheLastClick(at);
        return pointerTaken(shortHoldAction(position(at)), 1, 1);
    }
    // The pointer moved, held or not.
    void move(Point at) { pointer("mousemove " + position(at)); }

    // Grabs the window into path until the pixel at `at` shows `colour`
    // (frames follow the values with a delay).
    bool grabShowing(const std::string &path, Point at, uint32_t colour) const
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(STEP_TIMEOUT_MS);
        for (;;) {
            const bool grabbed = std::system(x("import -window " + m_window + " '" + path + "'").c_str()) == 0;
            if (grabbed && closeColours(pixel(path, at), colour))
                return true;
            if (Clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    bool grab(const std::string &path) const
    {
        return std::system(x("import -window " + m_window + " '" + path + "'").c_str()) == 0;
    }

private:
    // A press on the spot of the last click within the double-click time of
    // the X server's clock would be taken as the second click of a double
    // click.
    void apartFromTheLastClick(Point at) const
    {
        constexpr auto DOUBLE_CLICK = std::chrono::milliseconds(500);
        const bool near = std::abs(at.x - m_lastClick.first.x) < 10 && std::abs(at.y - m_lastClick.first.y) < 10;
        const auto since = Clock::now() - m_lastClick.second;
        if (near && since < DOUBLE_CLICK)
            std::this_thread::sleep_for(DOUBLE_CLICK - since);
    }

    // Counted from the program's start: a count read just before an action
    // may not yet hold the actions before it.
    bool pointerTaken(const std::string &action, int presses, int releases)
    {
        m_sent.presses += presses;
        m_sent.releases += releases;
        pointer(action);
        return waitUntil([&]() {
            std::map<std::string, std::string> fields = probeFields(lastProbe());
            return std::atoi(fields["presses"].c_str()) >= m_sent.presses &&
                   std::atoi(fields["releases"].c_str()) >= m_sent.releases;
        });
    }
    std::string x(const std::string &command) const { return "DISPLAY=" + m_x.display() + " " + command; }
    std::string position(Point at) const { return std::to_string(at.x) + " " + std::to_string(at.y); }
    void pointer(const std::string &action) { std::system(x("xdotool " + action).c_str()); }

    std::string m_name;
    Point m_background;
    std::string m_dir;
    XServer m_x;
    std::string m_socket;
    Sim *m_sim = nullptr;
    std::unique_ptr<ChildProcess> m_child;
    std::vector<std::string> m_environment;
    std::string m_window;
    std::pair<Point, Clock::time_point> m_lastClick{{-100, -100}, Clock::time_point()};
    struct {
        int presses;
        int releases;
    } m_sent{0, 0};
};

// Index of the first journal entry with command and id, or -1.
inline int journalIndex(const std::vector<SimRequest> &journal, uint16_t command, uint16_t id)
{
    for (size_t i = 0; i < journal.size(); ++i) {
        if (journal[i].command == command && journal[i].id == id)
            return int(i);
    }
    return -1;
}

// The last value written to 386 once `count` writes have arrived.
inline std::string panelWritten(Sim *sim, int count)
{
    if (!sim_journal_wait(sim, IPC_CMD_SET_INT, SV_MAIN_PANEL_ACTIVE, count, STEP_TIMEOUT_MS))
        return "(none)";
    std::string value;
    for (const SimRequest &request : sim_journal(sim)) {
        if (request.command == IPC_CMD_SET_INT && request.id == SV_MAIN_PANEL_ACTIVE)
            value = request.value;
    }
    return value;
}
