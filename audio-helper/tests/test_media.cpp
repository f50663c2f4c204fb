#include "test_media.h"

#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

// Passed to posix_spawnp so the pipeline runs with the test's own environment.
extern char **environ;

std::string run_command(const std::string &command)
{
    std::string output;
    // The command's exit status is discarded; a popen failure yields an empty string.
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    char chunk[512];
    size_t got;
    while ((got = fread(chunk, 1, sizeof(chunk), pipe)) > 0)
        output.append(chunk, got);
    pclose(pipe);
    return output;
}

std::vector<std::string> sink_streams(const std::string &sink, const std::string &binary)
{
    // The sink's index is taken from column 1 of the row whose column 2 is the name, keeping only
    // the first line. With no such sink the index is empty.
    std::string index = run_command("pactl list short sinks | awk '$2 == \"" + sink + "\" {print $1}'");
    index = index.substr(0, index.find('\n'));
    const std::string text = run_command("pactl list sink-inputs");
    std::vector<std::string> streams;
    // The text is split at each "Sink Input #" header; a block runs to the next header or to the
    // end.
    for (size_t at = text.find("Sink Input #"); at != std::string::npos;) {
        const size_t end = text.find("Sink Input #", at + 1);
        const std::string block = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const size_t corked = block.find("Corked: ");
        const bool ours = block.find("application.process.binary = \"" + binary + "\"") != std::string::npos;
        // A stream is kept only if its binary matches, its Sink line names the index exactly, and
        // it has a Corked line. The kept value is that Corked line.
        if (ours && block.find("\tSink: " + index + "\n") != std::string::npos && corked != std::string::npos)
            streams.push_back(block.substr(corked, block.find('\n', corked) - corked));
        at = end;
    }
    return streams;
}

long sink_volume_raw(const std::string &sink)
{
    // "Volume: front-left: 65536 / 100% / 0.00 dB, ..."
    const std::string text = run_command("pactl get-sink-volume " + sink + " 2>/dev/null");
    const size_t at = text.find("front-left:");
    // The -1 leaves out the terminator, so the offset is the 11 characters of "front-left:". atol
    // skips the space and stops at " /", so " 65536 / 100%" gives 65536.
    return at == std::string::npos ? -1 : atol(text.c_str() + at + sizeof("front-left:") - 1);
}

bool media_make_mp3(const std::string &path, const std::string &title, const std::string &artist, int buffers)
{
    // Tags are joined with a comma; with neither title nor artist, tags= is empty.
    std::string tags;
    if (!title.empty())
        tags = "title=" + title;
    if (!artist.empty())
        tags += (tags.empty() ? "" : ",") + std::string("artist=") + artist;
    std::vector<std::string> words = {"gst-launch-1.0", "-q", "audiotestsrc", "num-buffers=" + std::to_string(buffers),
                                      "!", "audioconvert", "!", "lamemp3enc", "!", "taginject", "tags=" + tags,
                                      "!", "id3v2mux", "!", "filesink", "location=" + path};
    // The pointers point into words, which must outlive the spawn.
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    // Success only when the child exits normally with status 0.
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

namespace {

void serve(HttpFileServer *server)
{
    while (!server->stopping) {
        struct pollfd entry = {server->listen_fd, POLLIN, 0};
        // The 50 ms poll limits how long the loop takes to notice stopping.
        if (poll(&entry, 1, 50) != 1)
            continue;
        int fd = accept(server->listen_fd, nullptr, nullptr);
        if (fd < 0)
            continue;
        std::string request;
        char chunk[1024];
        // The request is read until the blank line ends its headers, or the peer closes or fails.
        // Its content is ignored and every request gets the same 200 answer.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t got = recv(fd, chunk, sizeof(chunk), 0);
            if (got <= 0)
                break;
            request.append(chunk, static_cast<size_t>(got));
        }
        std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Length: " +
                             std::to_string(server->body.size()) + "\r\nConnection: close\r\n\r\n" + server->body;
        // MSG_NOSIGNAL keeps a client that already closed from raising SIGPIPE.
        send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(fd);
    }
}

}  // namespace

// A missing file gives an empty body. On failure this returns false with listen_fd as it was, and
// stop or the destructor closes it.
bool http_server_start(HttpFileServer *server, const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    server->body = bytes.str();
    server->listen_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed port lets the kernel choose a free one, which getsockname then reads back.
    struct sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (server->listen_fd < 0 || bind(server->listen_fd, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        listen(server->listen_fd, 4) != 0 ||
        getsockname(server->listen_fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return false;
    server->port = ntohs(address.sin_port);
    // The thread keeps the pointer, so the server must stay in place until it is stopped.
    server->thread = std::thread(serve, server);
    return true;
}

HttpFileServer::~HttpFileServer()
{
    http_server_stop(this);
}

// The thread is joined before the socket is closed, so serve never polls a closed descriptor. A
// second call finds no joinable thread and a descriptor of -1, and does nothing.
void http_server_stop(HttpFileServer *server)
{
    server->stopping = true;
    if (server->thread.joinable())
        server->thread.join();
    if (server->listen_fd >= 0)
        close(server->listen_fd);
    server->listen_fd = -1;
}

std::vector<std::string> journal_writes(Sim *sim, uint16_t command, uint16_t id)
{
    std::vector<std::string> values;
    for (const SimRequest &r : sim_journal(sim)) {
        if (r.command == command && r.id == id)
            values.push_back(r.value);
    }
    return values;
}

bool eventually(int timeout_ms, const std::function<bool()> &condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    // At the deadline the condition is checked once more, so one that became true during the last
    // sleep still counts.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool journal_wait_write(Sim *sim, uint16_t command, uint16_t id, const std::string &value, int timeout_ms)
{
    return eventually(timeout_ms, [&]() {
        const std::vector<std::string> writes = journal_writes(sim, command, id);
        return std::find(writes.begin(), writes.end(), value) != writes.end();
    });
}
