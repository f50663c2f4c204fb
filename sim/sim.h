// centrald-sim: a stand-in for centrald that serves the frame protocol on a
// unix socket, from the catalogue in client/statevals.def. Tests start it
// in-process; scripts run the centrald-sim executable.
// All calls are thread-safe; results are 1 for success, 0 for failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "child_table.h"

struct Sim;

// Listens on socket_path and serves every client on threads of its own.
// A stale socket there is replaced; one that answers is refused, as is any
// other file. Null on failure.
// With config_path, its control lines (blank lines and # comments skipped)
// are applied before the first client can connect; a bad line is reported
// on stderr with its line number and fails the start.
// Like centrald reading the equipment configuration, SV_PILL_CONFIG_READY
// starts false and turns true (notified) ready_delay_ms after the start;
// with 0 it is true before the first client can connect.
Sim *sim_start(const char *socket_path, const char *config_path = nullptr, int ready_delay_ms = 0);
// Drops every connection, stops listening, removes the socket path, frees.
void sim_stop(Sim *sim);

// Values as centrald holds them. Setters act like a change inside centrald:
// they store the value and notify every client (unless notify is 0), and a
// revert keeps it. Only the service settings are pending until a commit and
// undone by a revert: a client's writes with origin 1 after an accepted
// authentication (logout ends that, the writes made stay pending).
int sim_set_bool(Sim *sim, uint16_t id, bool value, int notify = 1);
int sim_set_int(Sim *sim, uint16_t id, uint32_t value, int notify = 1);
int sim_set_long(Sim *sim, uint16_t id, uint64_t value, int notify = 1);
int sim_set_float(Sim *sim, uint16_t id, float value, int notify = 1);
int sim_set_string(Sim *sim, uint16_t id, const std::string &value, int notify = 1);
int sim_set_buffer(Sim *sim, uint16_t id, const std::vector<uint8_t> &value, int notify = 1);
int sim_get_bool(Sim *sim, uint16_t id, bool *value);
int sim_get_int(Sim *sim, uint16_t id, uint32_t *value);
int sim_get_long(Sim *sim, uint16_t id, uint64_t *value);
int sim_get_float(Sim *sim, uint16_t id, float *value);
int sim_get_string(Sim *sim, uint16_t id, std::string *value);
int sim_get_buffer(Sim *sim, uint16_t id, std::vector<uint8_t> *value);
// Any value by its text form (as in the catalogue); used by the control channel.
// Bools 0/1; ints and longs decimal or 0x hex, a minus allowed; floats as
// strtof reads them; strings and buffers with the escapes \\ \n \t \r \xHH.
int sim_set_text(Sim *sim, uint16_t id, const std::string &text, int notify = 1);
int sim_get_text(Sim *sim, uint16_t id, std::string *text);

// Sends a change notification of id (any id, also >= 482) to every client.
void sim_notify(Sim *sim, uint16_t id);

// Service login: a code and the level it grants; no code is built in.
void sim_add_auth_code(Sim *sim, const std::string &code, uint8_t level);
// Scripted cabin: when action (or keepalive) id arrives, set value_id to the
// value text and notify. Several reactions per action run in order.
void sim_on_action(Sim *sim, uint16_t action_id, uint16_t value_id, const std::string &value_text);

// Journal of every request in arrival order. Authentication codes are
// recorded as "***".
struct SimRequest {
    uint16_t command;
    uint16_t id;
    uint32_t origin;
    std::string value;  // text form of the value written; empty for reads
    int client;         // connection number, from 1
};
std::vector<SimRequest> sim_journal(Sim *sim);
// The commands for the audio helper since the journal was cleared, in order
// (whether a helper was connected or not); the control line "journal" shows
// each as "audio N" among the requests.
std::vector<uint8_t> sim_audio_commands(Sim *sim);
void sim_journal_clear(Sim *sim);
// Number of journal entries with this command (and id, unless id is -1).
int sim_journal_count(Sim *sim, uint16_t command, int id = -1);
// Waits up to timeout_ms until sim_journal_count reaches count.
int sim_journal_wait(Sim *sim, uint16_t command, int id, int count, int timeout_ms);

// Fault injection for requests matching command (0 = any) and id (-1 = any);
// applies to the next `times` matching requests (-1 = until cleared).
enum SimFaultKind {
    SIM_FAULT_ERROR,          // answer 0xFFFF
    SIM_FAULT_WRONG_OK,       // answer with another code than the ok code
    SIM_FAULT_BAD_MAGIC,      // answer whose magic is wrong
    SIM_FAULT_DELAY,          // answer after 2500 ms
    SIM_FAULT_PARTIAL_CLOSE,  // half an answer frame, then close
    SIM_FAULT_NOTIFY_FIRST,   // `arg` notifications of `notify_id` before the answer
    SIM_FAULT_NO_ANSWER,      // swallow the request
};
// An error or swallowed request changes nothing; with the other kinds the
// request takes effect and only its answer is spoilt.
struct SimFault {
    SimFaultKind kind;
    uint16_t command = 0;
    int id = -1;
    int times = 1;
    int arg = 1;
    uint16_t notify_id = 0;
};
void sim_add_fault(Sim *sim, const SimFault &fault);
void sim_clear_faults(Sim *sim);

// A restart of centrald: every connection is dropped, the server goes on.
void sim_drop_connections(Sim *sim);
int sim_client_count(Sim *sim);
// Waits up to timeout_ms until at least count clients are connected.
int sim_wait_clients(Sim *sim, int count, int timeout_ms);

// Runs one control line ("set 225 1", "get 225", "notify 225", "fail ...",
// "journal", "auth CODE LEVEL", "on-action ID ID VALUE", "restart"); the
// answer text goes to *answer. Also used for configuration files.
int sim_control(Sim *sim, const std::string &line, std::string *answer);
// 1 once the control line "quit" has run.
int sim_quit_requested(Sim *sim);

// centrald's shared child table (layout in child_table.h) in a memfd,
// inherited by the children centrald starts.
struct SimChildTable;
// A zero-filled table; another size makes a malformed one for tests.
// The descriptor is inheritable (no close-on-exec). Null on failure.
SimChildTable *sim_child_table_create(size_t size = CHILD_TABLE_SIZE);
int sim_child_table_fd(const SimChildTable *table);
// Marks slot (0..8) in use by pid, or free with in_use 0. 0 outside the table.
int sim_child_table_set_slot(SimChildTable *table, int slot, int in_use, int32_t pid);
// The heartbeat field of slot. 0 outside the table.
int sim_child_table_heartbeat(const SimChildTable *table, int slot, int64_t *heartbeat);
void sim_child_table_destroy(SimChildTable *table);
