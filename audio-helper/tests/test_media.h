// Media the audio tests generate, and a one-file HTTP server for streams.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "sim.h"

// An MP3 file of `buffers` test-tone buffers (1024 samples at 44.1 kHz
// each) carrying the given title and artist tags (empty: left out).
bool media_make_mp3(const std::string &path, const std::string &title, const std::string &artist, int buffers);

// Serves one file to every GET on a local port until stopped, at the
// latest when it goes out of scope (a failed assertion returns early).
struct HttpFileServer {
    ~HttpFileServer();
    int listen_fd = -1;
    int port = 0;
    std::string body;
    std::atomic<bool> stopping{false};
    std::thread thread;
};
bool http_server_start(HttpFileServer *server, const std::string &path);
void http_server_stop(HttpFileServer *server);

// Output of a shell command.
std::string run_command(const std::string &command);
// "Corked: no" or "Corked: yes" of each stream of the program (its binary's
// name) playing to the sink, and the sink's first-channel volume
// (PulseAudio's raw value, -1 when pactl fails).
std::vector<std::string> sink_streams(const std::string &sink, const std::string &binary);
long sink_volume_raw(const std::string &sink);

// Polls condition every 20 ms until it holds or timeout_ms passed.
bool eventually(int timeout_ms, const std::function<bool()> &condition);

// The values written to id with command, in journal order.
std::vector<std::string> journal_writes(Sim *sim, uint16_t command, uint16_t id);
// Waits until value has been written to id with command.
bool journal_wait_write(Sim *sim, uint16_t command, uint16_t id, const std::string &value, int timeout_ms);
