// The stand-in's cabin: what centrald does on its own after a display's
// action or write (sessions, sensor, errors, logs, climate, lighting,
// network), with timed steps on one thread of its own. Internal to the sim.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

#include "sim_state.h"

// Delays of the cabin, all configurable ("timing" control line) so that
// tests run in milliseconds.
struct CabinTiming {
    int second_ms = 1000;  // one second of session time, countdowns and cycles
    int pre_s = 10;        // pre-tanning phase, in session seconds
    int sensor_ms = 1500;  // skin measurement and sensor check
    int test_ms = 2000;    // spray test cycles, priming
    int scan_ms = 2000;    // Wi-Fi scan
    int join_ms = 1500;    // Wi-Fi join
    int dali_ms = 500;     // DALI bus answers
    int update_ms = 1000;  // one step of a software update's progress, an update check
    int restart_ms = 300;  // from a restart request to the dropped connections
    int idle_ms = 60000;   // from a display's last activity to the user's inactivity for video
};

enum CabinPhase { PHASE_IDLE, PHASE_PRE, PHASE_TANNING, PHASE_POST };
enum CabinLog { CABIN_LOG_SYSTEM, CABIN_LOG_USER, CABIN_LOG_COUNT };

struct CabinNetwork {
    std::string essid;
    uint8_t signal = 0;
    int32_t security = 0;
    std::string passphrase;  // never shown, never journaled
};

struct CabinBallast {
    uint8_t tube = 0;
    uint8_t address = 0;
    std::string firmware;
    bool old_firmware = false;
    uint8_t level = 0;     // last arc power the bus sent it
    uint8_t physical = 0;  // position assigned by a tube initialisation
};

struct CabinLogRecord {
    uint8_t level = 0;
    int64_t time = 0;
    std::string text;
};

// The audio helper centrald started, and its command connection.
struct CabinAudio {
    pid_t pid = -1;
    int fd = -1;  // -1 until the helper accepts
    std::string socket_path;
    SimChildTable *table = nullptr;
};

struct SimCabin {
    Sim *sim = nullptr;
    std::mutex mutex;  // guards everything below; taken before sim->mutex
    std::condition_variable wake;
    bool stopping = false;
    // Timed steps by name: a step scheduled again replaces the pending one.
    std::map<std::string, std::pair<std::chrono::steady_clock::time_point, std::function<void()>>> steps;
    std::thread thread;

    CabinTiming timing;
    CabinPhase phase = PHASE_IDLE;
    std::vector<CabinLogRecord> logs[CABIN_LOG_COUNT];
    std::vector<CabinNetwork> networks;
    std::vector<CabinBallast> ballasts;
    int init_tube = 0;  // tube under initialisation, 0 = none
    CabinAudio audio;
};

// cabin.cpp: lifecycle, steps and the reactions table.
SimCabin *sim_cabin_create(Sim *sim);
void sim_cabin_destroy(SimCabin *cabin);
// After a client's accepted action, keepalive or write of id.
void sim_cabin_react(Sim *sim, uint16_t id, uint32_t origin);
// Control lines of the cabin; -1 when the line is none of them.
int sim_cabin_control(Sim *sim, const std::string &line, std::string *answer);
// The forms of those lines, one per line, each indented by two blanks.
std::string sim_cabin_usage();
// The line "include NAME" of a configuration file: applies the file NAME of
// the same directory.
int sim_cabin_include(Sim *sim, const char *config_path, const std::string &name);
// Values that the journal and control answers show only as "***".
bool sim_secret_id(uint16_t id);

// The caller holds cabin->mutex.
void cabin_schedule(SimCabin *cabin, const std::string &name, int delay_ms, std::function<void()> step);
void cabin_cancel(SimCabin *cabin, const std::string &name);
// Reads that give 0 (or empty) for a value that cannot be read.
uint32_t cabin_int(SimCabin *cabin, uint16_t id);
bool cabin_bool(SimCabin *cabin, uint16_t id);
float cabin_float(SimCabin *cabin, uint16_t id);
std::string cabin_text(SimCabin *cabin, uint16_t id);
int64_t cabin_now();

// One function per behaviour; the caller holds cabin->mutex.
void cabin_session_start(SimCabin *cabin);
void cabin_session_stop(SimCabin *cabin);
void cabin_sensor_request(SimCabin *cabin);
void cabin_sensor_measure(SimCabin *cabin);
void cabin_sensor_check(SimCabin *cabin);
void cabin_sensor_reset(SimCabin *cabin);
int cabin_error_raise(SimCabin *cabin, uint32_t type, uint32_t user, const std::string &caption,
                      const std::string &message);
void cabin_error_answer(SimCabin *cabin);
void cabin_error_clear(SimCabin *cabin);
void cabin_log_add(SimCabin *cabin, int log, const CabinLogRecord &record);
void cabin_logs_publish(SimCabin *cabin, int log);
void cabin_aircon_switched(SimCabin *cabin);
void cabin_condensate(SimCabin *cabin, bool level_ok);
void cabin_aqua_test_cycle(SimCabin *cabin);
void cabin_aqua_test_mode(SimCabin *cabin);
void cabin_aqua_single_spray(SimCabin *cabin);
void cabin_aqua_init(SimCabin *cabin);
void cabin_aqua_reset(SimCabin *cabin);
void cabin_aroma_test_cycle(SimCabin *cabin);
void cabin_aroma_reset(SimCabin *cabin);
void cabin_spray_cycle(SimCabin *cabin);
void cabin_deko_color(SimCabin *cabin);
// Puts a value written beyond [lowest, highest] (read as signed) back to the
// end it passed.
void cabin_keep_in_range(SimCabin *cabin, uint16_t id, int32_t lowest, int32_t highest);
void cabin_dali_send(SimCabin *cabin);
// The last arc power a ballast took; 0 when the tube has no such ballast.
int cabin_dali_level(SimCabin *cabin, int tube, int address, uint8_t *level);
void cabin_dali_init_start(SimCabin *cabin);
void cabin_dali_init_cancel(SimCabin *cabin);
void cabin_dali_match(SimCabin *cabin);
void cabin_dali_answer(SimCabin *cabin, uint32_t feedback);
void cabin_dali_firmware(SimCabin *cabin);
void cabin_wifi_scan(SimCabin *cabin);
void cabin_wifi_join(SimCabin *cabin);
void cabin_ethernet(SimCabin *cabin);
void cabin_mqtt_status(SimCabin *cabin);
void cabin_usb_update(SimCabin *cabin);
void cabin_ota_update(SimCabin *cabin);
void cabin_ota_check(SimCabin *cabin);
void cabin_system_restart(SimCabin *cabin);
void cabin_factory_reset(SimCabin *cabin);
void cabin_service_code_level1(SimCabin *cabin);
void cabin_service_code_level2(SimCabin *cabin);
void cabin_log_to_usb(SimCabin *cabin);
// cabin_audio.cpp. Starts the audio helper program with the media tree and
// the sink name it is to play to, and connects to it once it listens.
int cabin_audio_start(SimCabin *cabin, const std::string &program, const std::string &media,
                      const std::string &sink, std::string *answer);
// Journals a command and sends it while the helper is connected; 1 when sent.
int cabin_audio_send(SimCabin *cabin, uint8_t command);
// Asks the helper to exit, kills it when it does not; after the cabin's thread.
void cabin_audio_stop(SimCabin *cabin);
// A display's request (origin 1) that the audio part answers.
void cabin_audio_react(SimCabin *cabin, uint16_t id);
// cabin_playlists.cpp. The playlists centrald keeps (name lists joined by
// ":"): a command value names a file to add, delete or move by one place.
// Adding a name already listed, or moving one past an end, changes nothing;
// the list is announced all the same, as centrald answers every edit.
enum PlaylistEdit { EDIT_ADD, EDIT_DELETE, EDIT_UP, EDIT_DOWN };
struct PlaylistCommand {
    uint16_t command_id;
    uint16_t list_id;
    PlaylistEdit edit;
};
void cabin_playlist_edit(SimCabin *cabin, const PlaylistCommand &command);
std::vector<uint8_t> cabin_name_list(const std::vector<std::string> &names);
// An add, delete or move command of a video playlist, by its id.
void cabin_video_playlist_command(SimCabin *cabin, uint16_t id);
void cabin_video_usb(SimCabin *cabin, const std::vector<std::string> &names);
// A display's report of activity: the user counts as inactive for video
// after the idle time without another.
void cabin_video_activity(SimCabin *cabin);
