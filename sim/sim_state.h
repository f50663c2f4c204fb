// Internals of the daemon stand-in shared by its source files.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client.h"
#include "sim.h"

// One stored value: bool, int, long and float (its bits) in number,
// string and buffer bytes in bytes.
struct SimValue {
    StatevalType type = SV_TYPE_BOOL;
    uint64_t number = 0;
    std::string bytes;
};
bool operator==(const SimValue &a, const SimValue &b);
inline bool operator!=(const SimValue &a, const SimValue &b) { return !(a == b); }

struct SimConnection {
    int fd = -1;
    int number = 0;
    std::mutex send_mutex;  // one answer with its payload, or one notification, at a time
    std::thread thread;
    // Guarded by Sim::mutex.
    bool tracking = true;
    bool dropped = false;
    bool done = false;
    ~SimConnection();
};
using SimConnectionPtr = std::shared_ptr<SimConnection>;

struct SimReaction {
    uint16_t trigger;
    uint16_t value_id;
    std::string value_text;
};

// cabin.h: what the cabin does on its own, on a thread of its own.
struct SimCabin;
void sim_cabin_destroy(SimCabin *cabin);

struct Sim {
    ~Sim() { sim_cabin_destroy(cabin); }
    std::mutex mutex;                   // guards everything below
    std::condition_variable changed;    // journal, clients, drops
    std::map<uint16_t, SimValue> values;
    // The service settings: ids written with origin 1 since the last
    // successful authentication, with the value a revert goes back to.
    std::map<uint16_t, SimValue> pending;
    bool service_login = false;  // from an accepted code until logout
    std::map<std::string, uint8_t> auth_codes;
    std::vector<SimReaction> reactions;
    std::vector<SimRequest> journal;
    // Audio commands, each with the number of requests journaled before it.
    std::vector<std::pair<size_t, uint8_t>> audio_journal;
    std::vector<SimFault> faults;
    std::list<SimConnectionPtr> connections;
    int connection_count = 0;
    bool stopping = false;
    bool quit_requested = false;

    std::string path;
    int listen_fd = -1;
    int wake_fd = -1;  // eventfd that ends the accept loop
    std::thread accept_thread;
    std::thread ready_thread;  // turns SV_PILL_CONFIG_READY true after a delay
    SimCabin *cabin = nullptr;
};

// values.cpp
// A decimal or 0x hexadecimal number with an optional minus, within
// [min, max]; negative numbers come back in two's complement.
int sim_parse_number(const std::string &text, int64_t min, uint64_t max, uint64_t *out);
int sim_values_init(Sim *sim);
int sim_value_from_text(StatevalType type, const std::string &text, SimValue *value);
std::string sim_value_to_text(const SimValue &value);
// Stores a value as a change inside centrald, which a revert keeps; the
// caller holds sim->mutex. 0 for an unknown id or another type.
int sim_store_locked(Sim *sim, uint16_t id, const SimValue &value);
int sim_set_value(Sim *sim, uint16_t id, const SimValue &value, int notify);

// journal.cpp; the caller holds sim->mutex.
void sim_journal_add_locked(Sim *sim, const SimRequest &request);
void sim_journal_add_audio_locked(Sim *sim, uint8_t command);

// control.cpp: the lines of a configuration file; errors go to stderr.
int sim_apply_config(Sim *sim, const char *path);

// faults.cpp; the caller holds sim->mutex. 1 and *fault when one matches.
int sim_fault_take_locked(Sim *sim, uint16_t command, uint16_t id, SimFault *fault);
int sim_fault_kind_from_name(const std::string &name, SimFaultKind *kind);

// protocol.cpp: serves one connection until it ends.
void sim_serve_connection(Sim *sim, const SimConnectionPtr &connection);

// server.cpp
// Sends one frame (and payload) under the connection's send lock; on a failed
// send the connection is shut down. 1 on success.
int sim_send(const SimConnectionPtr &connection, const IpcFrame &frame,
             const std::string &payload = std::string());
void sim_react(Sim *sim, uint16_t trigger, uint32_t origin);

// value_bounds.cpp: whether centrald keeps a written value; one it does
// not keep is reported again as it was. The caller holds sim->mutex.
bool sim_keeps_locked(const Sim *sim, uint16_t id, const SimValue &value);

// behaviour.cpp: the built-in reactions every stand-in starts with.
struct SimBehaviourRule {
    uint16_t trigger;
    uint16_t value_id;
    const char *value_text;
};
extern const std::vector<SimBehaviourRule> SIM_DEFAULT_BEHAVIOUR;

// Catalogue lookup by number or SV_ name.
const StatevalInfo *sim_find_stateval(const std::string &word);
