// centrald's audio part: the audio helper it starts and the one-byte
// commands it sends it for a display's requests, the playlists it edits and
// the Bluetooth peer it lets go (the volume's bound is with the others).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "cabin.h"

extern char **environ;

namespace {

// Both the connect retries and the exit polling step in 100 ms, so 300 tries wait about 30 s for
// the helper to listen.
constexpr int CONNECT_STEP_MS = 100;
constexpr int CONNECT_TRIES = 300;
// The helper gets 3000 ms, polled in 100 ms steps (30 polls), to end after AUDIO_EXIT before it is
// killed.
constexpr int EXIT_WAIT_MS = 3000;

// The helper's commands of this file.
enum : uint8_t {
    AUDIO_PLAY = 1,
    AUDIO_PAUSE = 2,
    AUDIO_NEXT = 3,
    AUDIO_PREV = 4,
    AUDIO_VOLUME = 8,
    AUDIO_RESTART = 10,
    AUDIO_EXIT = 14,
    AUDIO_RELOAD_PLAYLISTS = 19,
};

// Maps each display request id to the playlist it edits and the kind of edit; cabin_audio_react
// scans all eight rows for the id it got.
const PlaylistCommand PLAYLIST_COMMANDS[] = {
    {SV_PLAYLIST_MUSIC_ADD, SV_PLAYLIST_MUSIC, EDIT_ADD},
    {SV_PLAYLIST_RELAX_ADD, SV_PLAYLIST_RELAX, EDIT_ADD},
    {SV_PLAYLIST_MUSIC_DELETE, SV_PLAYLIST_MUSIC, EDIT_DELETE},
    {SV_PLAYLIST_RELAX_DELETE, SV_PLAYLIST_RELAX, EDIT_DELETE},
    {SV_PLAYLIST_MUSIC_MOVE_UP, SV_PLAYLIST_MUSIC, EDIT_UP},
    {SV_PLAYLIST_RELAX_MOVE_UP, SV_PLAYLIST_RELAX, EDIT_UP},
    {SV_PLAYLIST_MUSIC_MOVE_DOWN, SV_PLAYLIST_MUSIC, EDIT_DOWN},
    {SV_PLAYLIST_RELAX_MOVE_DOWN, SV_PLAYLIST_RELAX, EDIT_DOWN},
};

// Returns a connected stream socket or -1, closing the socket if connect fails; a path longer than
// sun_path is cut to fit, and the zeroed address keeps it terminated.
int connect_helper(const std::string &path)
{
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

// Tries again until the helper listens; it accepts once it has started.
void connect_step(SimCabin *cabin, int tries_left)
{
    // A stopped helper ends the chain of scheduled retries.
    if (cabin->audio.pid < 0)
        return;
    // The fd is stored even when it is -1, so cabin_audio_send fails until a try succeeds.
    cabin->audio.fd = connect_helper(cabin->audio.socket_path);
    if (cabin->audio.fd >= 0) {
        fprintf(stderr, "centrald-sim: connected to the audio helper at %s\n", cabin->audio.socket_path.c_str());
        return;
    }
    // Started with CONNECT_TRIES, the first try is immediate and each failure schedules one more
    // with tries_left one lower; the try made at 0 is the last, 301 in all.
    if (tries_left == 0) {
        fprintf(stderr, "centrald-sim: the audio helper never listened at %s\n", cabin->audio.socket_path.c_str());
        return;
    }
    cabin_schedule(cabin, "audio-connect", CONNECT_STEP_MS,
                   [cabin, tries_left] { connect_step(cabin, tries_left - 1); });
}

// Copies this process's environment without any variable the helper gets from `own`, then appends
// `own`; an entry without '=' is compared as a whole name.
std::vector<std::string> helper_environment(SimCabin *cabin, const std::string &sink)
{
    const std::vector<std::pair<std::string, std::string>> own = {
        {"VYR_SOCKPATH", cabin->sim->path},
        {"CENTRALD_CHILDS_MEMFD", std::to_string(sim_child_table_fd(cabin->audio.table))},
        {"VYR_AUDIOOUT", sink},
        // GStreamer's own sink follows the server's default otherwise.
        {"PULSE_SINK", sink},
    };
    std::vector<std::string> result;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        std::string text = *entry;
        std::string name = text.substr(0, text.find('='));
        if (std::none_of(own.begin(), own.end(), [&](const auto &pair) { return pair.first == name; }))
            result.push_back(text);
    }
    for (const auto &pair : own)
        result.push_back(pair.first + "=" + pair.second);
    return result;
}

// As centrald runs it, in a mount namespace of its own: the media tree at
// /audio and, from PULSE_SERVER, the sound server at the path it prefers.
int spawn_helper(SimCabin *cabin, const std::string &program, const std::string &media, const std::string &sink)
{
    // With set -e a failing mkdir, mount or ln stops the script before the exec, so the helper
    // never runs with half its mounts.
    std::string script = "set -e; mkdir -p /run/pulse; mount -t tmpfs tmpfs /run/pulse; ";
    const char *server = getenv("PULSE_SERVER");
    // Only a "unix:" server gets the link; $2 is the path after that prefix, e.g. "unix:/tmp/s"
    // gives "/tmp/s", and it is an empty string otherwise.
    if (server != nullptr && strncmp(server, "unix:", 5) == 0)
        script += "ln -s \"$2\" /run/pulse/native; ";
    // For sh -c the word after the script is $0, so program is $0, media $1, the server path $2
    // and the helper's socket path $3, which exec passes as the program's one argument.
    script += "mkdir -p /audio; mount --bind \"$1\" /audio; exec \"$0\" \"$3\"";
    std::vector<std::string> arguments = {"unshare", "-m", "sh", "-c", script, program, media,
                                          server != nullptr && strncmp(server, "unix:", 5) == 0 ? server + 5 : "",
                                          cabin->audio.socket_path};
    std::vector<std::string> environment = helper_environment(cabin, sink);
    // argv and envp point into the strings of arguments and environment, which stay alive and
    // unchanged until posix_spawnp returns.
    std::vector<char *> argv;
    for (std::string &each : arguments)
        argv.push_back(each.data());
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (std::string &each : environment)
        envp.push_back(each.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    // Success means only that unshare was started from PATH; a failure inside the script shows up
    // later as a helper that never listens.
    if (posix_spawnp(&pid, "unshare", nullptr, nullptr, argv.data(), envp.data()) != 0)
        return 0;
    cabin->audio.pid = pid;
    // The child table records this process in slot 0 and the spawned unshare process in slot 1.
    sim_child_table_set_slot(cabin->audio.table, 0, 1, getpid());
    sim_child_table_set_slot(cabin->audio.table, 1, 1, pid);
    return 1;
}

}  // namespace

// Refuses a second helper while one has a pid; otherwise creates the child table, derives the
// socket path from the simulator's path plus ".audio", spawns, and starts connecting at once,
// returning 1 with the pid and socket path in *answer.
int cabin_audio_start(SimCabin *cabin, const std::string &program, const std::string &media,
                      const std::string &sink, std::string *answer)
{
    if (cabin->audio.pid >= 0) {
        *answer = "the audio helper runs already";
        return 0;
    }
    cabin->audio.table = sim_child_table_create();
    cabin->audio.socket_path = cabin->sim->path + ".audio";
    if (cabin->audio.table == nullptr || !spawn_helper(cabin, program, media, sink)) {
        *answer = "cannot start " + program;
        return 0;
    }
    *answer = "audio helper " + std::to_string(cabin->audio.pid) + " at " + cabin->audio.socket_path;
    connect_step(cabin, CONNECT_TRIES);
    return 1;
}

// The command is journalled under the simulator's mutex even when no helper is connected; the
// result is 1 only when the single byte was written, and MSG_NOSIGNAL keeps a closed helper socket
// from raising SIGPIPE.
int cabin_audio_send(SimCabin *cabin, uint8_t command)
{
    {
        std::lock_guard<std::mutex> lock(cabin->sim->mutex);
        sim_journal_add_audio_locked(cabin->sim, command);
    }
    return cabin->audio.fd >= 0 && send(cabin->audio.fd, &command, 1, MSG_NOSIGNAL) == 1;
}

// Sends AUDIO_EXIT if connected, waits for the helper up to EXIT_WAIT_MS without blocking, then
// kills and reaps it; afterwards the table, the socket file and all audio state are dropped.
void cabin_audio_stop(SimCabin *cabin)
{
    if (cabin->audio.pid < 0)
        return;
    if (cabin->audio.fd >= 0) {
        cabin_audio_send(cabin, AUDIO_EXIT);
        close(cabin->audio.fd);
    }
    int status = 0;
    bool ended = false;
    for (int waited = 0; waited < EXIT_WAIT_MS && !ended; waited += CONNECT_STEP_MS) {
        ended = waitpid(cabin->audio.pid, &status, WNOHANG) == cabin->audio.pid;
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(CONNECT_STEP_MS));
    }
    if (!ended) {
        kill(cabin->audio.pid, SIGKILL);
        waitpid(cabin->audio.pid, &status, 0);
    }
    sim_child_table_destroy(cabin->audio.table);
    unlink(cabin->audio.socket_path.c_str());
    cabin->audio = CabinAudio();
}

// A playlist request edits the playlist and then tells the helper to reload; other ids go through
// the switch, and ids of neither kind do nothing.
void cabin_audio_react(SimCabin *cabin, uint16_t id)
{
    for (const PlaylistCommand &command : PLAYLIST_COMMANDS)
        if (command.command_id == id) {
            cabin_playlist_edit(cabin, command);
            cabin_audio_send(cabin, AUDIO_RELOAD_PLAYLISTS);
        }
    switch (id) {
    // Play or pause follows the value the display has just set, not a toggle.
    case SV_AUDIO_PLAYING: cabin_audio_send(cabin, cabin_bool(cabin, SV_AUDIO_PLAYING) ? AUDIO_PLAY : AUDIO_PAUSE); break;
    case SV_AUDIO_SOURCE: cabin_audio_send(cabin, AUDIO_RESTART); break;
    case SV_AUDIO_NEXT_TRACK: cabin_audio_send(cabin, AUDIO_NEXT); break;
    case SV_AUDIO_PREV_TRACK: cabin_audio_send(cabin, AUDIO_PREV); break;
    case SV_AUDIO_VOLUME:
        // The level is stored before the byte goes out, so it already holds the new volume when
        // the helper is told.
        sim_set_int(cabin->sim, SV_AUDIO_VOLUME_LEVEL, cabin_int(cabin, SV_AUDIO_VOLUME));
        cabin_audio_send(cabin, AUDIO_VOLUME);
        break;
    case SV_BLUETOOTH_DISCONNECT: sim_set_string(cabin->sim, SV_BLUETOOTH_PEER_PATH, ""); break;
    // The refresh only re-announces the station JSON value; its contents are left as they are.
    case SV_WEBRADIO_STATION_JSON_REFRESH: sim_notify(cabin->sim, SV_WEBRADIO_STATION_JSON); break;
    default: break;
    }
}
