// Each configuration's executable against the daemon stand-in, under an X
// server of its own: the window it shows, the start-up writes, the input
// method, and the end after a root document that cannot be created.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "client.h"
#include "display_process.h"
#include "display_warnings.h"
#include "sim.h"
#include "processsignals.h"

namespace {

constexpr int START_TIMEOUT_MS = 60000;
const char *const VIRTUAL_KEYBOARD_PLUGIN = "libqtvirtualkeyboardplugin.so";

struct Case {
    const char *executable;
    const char *title;
    int width;
    int height;
    uint16_t ownFlag;
    uint16_t keepalive;
    bool virtualKeyboard;
};

const Case CASES[] = {
    {"innerscreen", "Innerscreen", 1024, 600, SV_INNER_SERVICE_MENU_ACTIVE, SV_INNER_FRONTEND_KEEPALIVE, false},
    {"outerscreen", "Outerscreen", 1280, 800, SV_OUTER_SERVICE_MENU_ACTIVE, SV_OUTER_FRONTEND_KEEPALIVE, false},
    {"stelodisplay", "Innerscreen", 1024, 600, SV_INNER_SERVICE_MENU_ACTIVE, SV_INNER_FRONTEND_KEEPALIVE, true},
    {"t73innerscreen", "t73-innerscreen", 1280, 800, SV_INNER_SERVICE_MENU_ACTIVE, SV_INNER_FRONTEND_KEEPALIVE, false},
    {"t73outerscreen", "t73-outerscreen", 1280, 800, SV_OUTER_SERVICE_MENU_ACTIVE, SV_OUTER_FRONTEND_KEEPALIVE, false},
    {"t73redouterscreen", "t73-outerscreen", 1280, 800, SV_OUTER_SERVICE_MENU_ACTIVE, SV_OUTER_FRONTEND_KEEPALIVE, false},
    {"t73redinnerscreen", "t73-innerscreen", 1280, 800, SV_INNER_SERVICE_MENU_ACTIVE, SV_INNER_FRONTEND_KEEPALIVE, false},
};

// Qt messages of the child carry their type, so warnings can be told apart
// from the plain lines the handlers print.
const char *const MESSAGE_PATTERN = "QT_MESSAGE_PATTERN=qtmsg %{type}: %{message}";

// A stand-in daemon, an X server and a directory for one display process.
class Cabin
{
public:
    Cabin(int width, int height) : m_dir(makeTempDir()), m_x(width, height)
    {
        m_socket = m_dir + "/socket";
        m_sim = sim_start(m_socket.c_str());
    }
    ~Cabin()
    {
        m_child.reset();
        if (m_sim)
            sim_stop(m_sim);
        std::system(("rm -rf '" + m_dir + "'").c_str());
    }
    bool ready() const { return !m_dir.empty() && m_x.running() && m_sim; }
    Sim *sim() { return m_sim; }
    const std::string &display() const { return m_x.display(); }

    ChildProcess &start(const std::string &program, const std::vector<std::string> &extra = {})
    {
        std::vector<std::string> env = {"DISPLAY=" + m_x.display(), "VYR_SOCKPATH=" + m_socket,
                                        "XDG_RUNTIME_DIR=" + m_dir, "QT_QPA_PLATFORM=xcb", MESSAGE_PATTERN};
        env.insert(env.end(), extra.begin(), extra.end());
        m_child = std::make_unique<ChildProcess>(program, env, m_dir);
        return *m_child;
    }

    // Waits until the child's own service-menu flag was written false with
    // origin 3, the last start-up write before the event loop runs.
    bool waitForFlagCleared(uint16_t flag)
    {
        if (!sim_journal_wait(m_sim, IPC_CMD_SET_BOOL, flag, 1, START_TIMEOUT_MS))
            return false;
        for (const SimRequest &request : sim_journal(m_sim)) {
            if (request.command == IPC_CMD_SET_BOOL && request.id == flag)
                return request.origin == ORIGIN_DISPLAY && request.value == "0";
        }
        return false;
    }

private:
    std::string m_dir;
    XServer m_x;
    std::string m_socket;
    Sim *m_sim = nullptr;
    std::unique_ptr<ChildProcess> m_child;
};

std::vector<TopLevelWindow> waitForWindows(const std::string &display)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(START_TIMEOUT_MS);
    std::vector<TopLevelWindow> windows;
    while ((windows = viewableWindows(display)).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return windows;
}

class ConfigurationStart : public testing::TestWithParam<Case>
{
};

TEST_P(ConfigurationStart, ShowsItsWindowAndClearsItsServiceMenuFlag)
{
    const Case &c = GetParam();
    Cabin cabin(1280, 800);
    ASSERT_TRUE(cabin.ready());
    // The flag was left set by an earlier run; every start clears it.
    ASSERT_TRUE(sim_set_bool(cabin.sim(), c.ownFlag, true, 0));

    // Every configuration finds another input method asked for; only the
    // standing cabin replaces it with the virtual keyboard.
    ChildProcess &child = cabin.start(std::string(CABIN_CONFIGURATIONS_DIR "/") + c.executable,
                                      {"QT_IM_MODULE=compose"});
    ASSERT_GT(child.pid(), 0);

    ASSERT_TRUE(cabin.waitForFlagCleared(c.ownFlag)) << child.standardError();
    bool flag = true;
    ASSERT_TRUE(sim_get_bool(cabin.sim(), c.ownFlag, &flag));
    EXPECT_FALSE(flag);

    const std::vector<TopLevelWindow> windows = waitForWindows(cabin.display());
    ASSERT_EQ(windows.size(), 1u) << child.standardError();
    EXPECT_EQ(windows[0].title, c.title);
    EXPECT_EQ(windows[0].width, c.width);
    EXPECT_EQ(windows[0].height, c.height);
    EXPECT_EQ(windows[0].maximumWidth, c.width);
    EXPECT_EQ(windows[0].maximumHeight, c.height);

    // The root document's keepalive timer runs, on this display's side.
    EXPECT_TRUE(sim_journal_wait(cabin.sim(), IPC_CMD_KEEPALIVE, c.keepalive, 2, START_TIMEOUT_MS));
    EXPECT_EQ(child.maps().find(VIRTUAL_KEYBOARD_PLUGIN) != std::string::npos, c.virtualKeyboard);

    int status;
    EXPECT_FALSE(child.wait(0, &status)) << "ended early with " << status;
    child.terminate();
    EXPECT_EQ(displayWarnings(child.standardError()), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Configurations, ConfigurationStart, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.executable); });

// Start-up's own write of the service-menu flag runs while no script does:
// its failure is a line on stderr, not an error left pending in the engine
// for the next keepalive tick to trip over.
TEST(StartUpWrite, FailureGoesToStandardErrorAndTheKeepaliveRuns)
{
    Cabin cabin(1280, 800);
    ASSERT_TRUE(cabin.ready());
    sim_add_fault(cabin.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_SET_BOOL, SV_INNER_SERVICE_MENU_ACTIVE});
    ChildProcess &child = cabin.start(std::string(CABIN_CONFIGURATIONS_DIR "/") + "t73innerscreen");
    ASSERT_GT(child.pid(), 0);

    EXPECT_TRUE(sim_journal_wait(cabin.sim(), IPC_CMD_KEEPALIVE, SV_INNER_FRONTEND_KEEPALIVE, 3, START_TIMEOUT_MS))
        << child.standardError();
    int status;
    EXPECT_FALSE(child.wait(0, &status)) << "ended early with " << status;
    child.terminate();
    const std::string standardError = child.standardError();
    EXPECT_NE(standardError.find("Failed to set servicemenu state"), std::string::npos) << standardError;
    EXPECT_EQ(standardError.find("Error:"), std::string::npos) << standardError;
    EXPECT_EQ(displayWarnings(standardError), std::vector<std::string>());
}

TEST(BrokenRootDocument, EndsWithMinusOneAfterTheStartUpSteps)
{
    Cabin cabin(1280, 800);
    ASSERT_TRUE(cabin.ready());
    ChildProcess &child = cabin.start(STARTUP_BROKEN_ROOT);
    ASSERT_GT(child.pid(), 0);

    int status = 0;
    ASSERT_TRUE(child.wait(START_TIMEOUT_MS, &status)) << child.standardError();
    EXPECT_EQ(status, 255) << child.standardError();
    EXPECT_TRUE(cabin.waitForFlagCleared(SV_INNER_SERVICE_MENU_ACTIVE));
    EXPECT_NE(child.standardError().find("innerscreen.qml"), std::string::npos);
}

bool isGone(pid_t pid)
{
    return access(("/proc/" + std::to_string(pid)).c_str(), F_OK) != 0;
}

TEST(ChildReaping, FinishedChildrenLeaveNoZombie)
{
    struct sigaction previous = {};
    ASSERT_EQ(sigaction(SIGCHLD, nullptr, &previous), 0);
    // The program's set-up, as start-up makes it.
    installSignalHandlers();

    std::vector<pid_t> children;
    for (int i = 0; i < 5; i++) {
        const pid_t pid = fork();
        if (pid == 0)
            _exit(i);
        ASSERT_GT(pid, 0);
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!isGone(pid) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(isGone(pid)) << "child " << pid << " was not reaped";
    }
    sigaction(SIGCHLD, &previous, nullptr);
}

}  // namespace
