#include "helper_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "client.h"

extern char **environ;

namespace {

const int POLL_STEP_MS = 20;

// Checks every 20 ms and once more after the loop, so a timeout of 0 still checks once, and 100 ms
// gives up to six checks.
template <typename Condition>
bool wait_until(int timeout_ms, const Condition &condition)
{
    for (int waited = 0; waited < timeout_ms; waited += POLL_STEP_MS) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(POLL_STEP_MS));
    }
    return condition();
}

// Copies the current environment without any name that env changes, then appends the changes.
std::vector<std::string> environment_with(const std::vector<std::pair<std::string, std::string>> &env)
{
    std::vector<std::string> result;
    for (char **e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto &change : env)
            replaced = replaced || change.first == name;
        if (!replaced)
            result.push_back(entry);
    }
    // A later change of the same name wins.
    for (size_t i = 0; i < env.size(); ++i) {
        bool overridden = false;
        for (size_t later = i + 1; later < env.size(); ++later)
            overridden = overridden || env[later].first == env[i].first;
        // An empty value leaves the name out, so a change to "" removes an inherited variable.
        if (!overridden && !env[i].second.empty())
            result.push_back(env[i].first + "=" + env[i].second);
    }
    return result;
}

}  // namespace

int helper_setup(HelperProcess *helper, bool config_ready)
{
    char dir[] = "/tmp/audio_helper_XXXXXX";
    if (mkdtemp(dir) == nullptr)
        return 0;
    helper->dir = dir;
    helper->daemon_path = helper->dir + "/centrald.sock";
    helper->socket_path = helper->dir + "/audio.sock";
    helper->log_path = helper->dir + "/helper.log";
    const char *server = getenv("PULSE_SERVER");
    // Only a "unix:" address yields a socket path; any other form leaves pulse_socket empty, and
    // no link is made.
    if (server != nullptr && strncmp(server, "unix:", 5) == 0)
        helper->pulse_socket = server + 5;
    helper->sim = sim_start(helper->daemon_path.c_str());
    helper->table = sim_child_table_create();
    if (helper->sim == nullptr || helper->table == nullptr)
        return 0;
    return sim_set_bool(helper->sim, SV_PILL_CONFIG_READY, config_ready, 0);
}

void helper_teardown(HelperProcess *helper)
{
    // helper_wait_exit returns -1 both while the child runs and when a signal ended it; only in
    // the first case is pid still positive, so only a running child is killed.
    if (helper->pid > 0 && helper_wait_exit(helper, 0) == -1 && helper->pid > 0) {
        kill(helper->pid, SIGKILL);
        waitpid(helper->pid, nullptr, 0);
    }
    if (helper->sim != nullptr)
        sim_stop(helper->sim);
    sim_child_table_destroy(helper->table);
    if (!helper->dir.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(helper->dir, ignored);
    }
}

int helper_spawn(HelperProcess *helper, const std::vector<std::pair<std::string, std::string>> &env,
                 const std::vector<std::string> *args)
{
    // The caller's entries come after these, so a caller's value for the same name wins in
    // environment_with.
    std::vector<std::pair<std::string, std::string>> all = {
        {"VYR_SOCKPATH", helper->daemon_path},
        {"CENTRALD_CHILDS_MEMFD", std::to_string(sim_child_table_fd(helper->table))},
        {"CENTRALD_AUDIO_LOCALEDIR", AUDIO_CATALOGUE_DIR},
    };
    all.insert(all.end(), env.begin(), env.end());
    std::vector<std::string> environment = environment_with(all);
    // A socket left at /run/pulse/native by anything else on the machine
    // must not reach the helper, which prefers that path.
    std::string script = "set -e; mkdir -p /run/pulse; mount -t tmpfs tmpfs /run/pulse; ";
    if (!helper->pulse_socket.empty())
        script += "ln -s '" + helper->pulse_socket + "' /run/pulse/native; ";
    // The mount point stays afterwards: removing it would detach the media
    // of a helper that runs beside, in its own namespace, at that moment.
    if (!helper->audio_dir.empty())
        script += "mkdir -p /audio; mount --bind '" + helper->audio_dir + "' /audio; ";
    script += "exec \"$0\" \"$@\"";
    // sh -c takes AUDIO_HELPER_PATH as $0 and the rest as $@, so the exec at the end of the script
    // runs the helper with them after the mounts; without args the helper gets its socket path.
    std::vector<std::string> arguments = {"unshare", "-m", "sh", "-c", script, AUDIO_HELPER_PATH};
    if (args != nullptr)
        arguments.insert(arguments.end(), args->begin(), args->end());
    else
        arguments.push_back(helper->socket_path);

    std::vector<char *> argv;
    for (std::string &a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (std::string &e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The helper's stdout is discarded and its stderr becomes the log that helper_log reads.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, helper->log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int error = posix_spawnp(&helper->pid, "unshare", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        helper->pid = -1;
        return 0;
    }
    // Slot 0 holds the test process and slot 1 the spawned pid, the slot whose heartbeat
    // helper_wait_heartbeat_change reads.
    sim_child_table_set_slot(helper->table, 0, 1, getpid());
    sim_child_table_set_slot(helper->table, 1, 1, helper->pid);
    return 1;
}

int helper_wait_exit(HelperProcess *helper, int timeout_ms)
{
    int status = 0;
    // WNOHANG makes each poll return at once; only a return equal to the pid means the child was
    // reaped.
    bool ended = wait_until(timeout_ms, [&] { return waitpid(helper->pid, &status, WNOHANG) == helper->pid; });
    if (!ended)
        return -1;
    helper->pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string helper_log(const HelperProcess *helper)
{
    std::ifstream in(helper->log_path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool helper_wait_log(const HelperProcess *helper, const std::string &text, int timeout_ms)
{
    return wait_until(timeout_ms, [&] { return helper_log(helper).find(text) != std::string::npos; });
}

bool helper_wait_serving(HelperProcess *helper, int timeout_ms)
{
    // Writing the audio source is the last step before the poll loop.
    return sim_journal_wait(helper->sim, IPC_CMD_SET_INT, SV_AUDIO_SOURCE, 1, timeout_ms) == 1;
}

// Returns -1 on a failed socket or connect, closing any descriptor made; a path longer than
// sun_path is cut short.
int helper_connect(const HelperProcess *helper)
{
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_un address;
    memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    strncpy(address.sun_path, helper->socket_path.c_str(), sizeof(address.sun_path) - 1);
    if (fd < 0 || connect(fd, reinterpret_cast<struct sockaddr *>(&address), sizeof(address)) != 0) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    return fd;
}

// Succeeds once slot 1 holds a stamp other than from; *now keeps the last value read either way.
bool helper_wait_heartbeat_change(const HelperProcess *helper, int64_t from, int timeout_ms, int64_t *now)
{
    return wait_until(timeout_ms, [&] {
        return sim_child_table_heartbeat(helper->table, 1, now) && *now != from;
    });
}
