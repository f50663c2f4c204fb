// The daemon side of the frame protocol: one thread per connection reads
// requests, answers them from the store and notifies every client of changes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>

#include "sim_state.h"
#include "unix_socket.h"

namespace {

// Larger set-buffer payloads are taken for a broken stream.
constexpr uint64_t MAX_PAYLOAD = 16u << 20;
constexpr int DELAY_MS = 2500;

// Reads and writes of values: the command, the type it serves, and whether it writes.
struct ValueCommand {
    uint16_t command;
    StatevalType type;
    bool write;
};

const ValueCommand VALUE_COMMANDS[] = {
    {IPC_CMD_READ_BYTE, SV_TYPE_BOOL, false},
    {IPC_CMD_GET_BOOL, SV_TYPE_BOOL, false},     {IPC_CMD_SET_BOOL, SV_TYPE_BOOL, true},
    {IPC_CMD_GET_INT, SV_TYPE_INT, false},       {IPC_CMD_SET_INT, SV_TYPE_INT, true},
    {IPC_CMD_GET_STRING, SV_TYPE_STRING, false}, {IPC_CMD_SET_STRING, SV_TYPE_STRING, true},
    {IPC_CMD_GET_BUFFER, SV_TYPE_BUFFER, false}, {IPC_CMD_SET_BUFFER, SV_TYPE_BUFFER, true},
    {IPC_CMD_GET_FLOAT, SV_TYPE_FLOAT, false},   {IPC_CMD_SET_FLOAT, SV_TYPE_FLOAT, true},
    {IPC_CMD_GET_LONG, SV_TYPE_LONG, false},     {IPC_CMD_SET_LONG, SV_TYPE_LONG, true},
    {IPC_CMD_READ_U64_5B, SV_TYPE_LONG, false},  {IPC_CMD_READ_U64_5C, SV_TYPE_LONG, false},
};

const ValueCommand *find_value_command(uint16_t command)
{
    for (const ValueCommand &entry : VALUE_COMMANDS)
        if (entry.command == command)
            return &entry;
    return nullptr;
}

// What a request leads to once the state lock is released.
struct Outcome {
    IpcFrame answer;
    std::string payload;            // follows the answer (get buffer)
    std::vector<uint16_t> changed;  // ids to notify after the answer
    bool react = false;             // run the reactions of the request's id
    bool faulty = false;
    SimFault fault{};
};

// The value a write request carries; 0 when it is not a valid value of the type.
int value_from_request(const IpcFrame &request, StatevalType type, const std::string &payload, SimValue *value)
{
    value->type = type;
    switch (type) {
    case SV_TYPE_BOOL:
        value->number = request.value;
        return request.value <= 1;
    case SV_TYPE_INT:
    case SV_TYPE_FLOAT:
        value->number = request.value & UINT32_MAX;
        return 1;
    case SV_TYPE_LONG:
        value->number = request.value;
        return 1;
    case SV_TYPE_STRING:
        value->bytes = request.text;
        return 1;
    case SV_TYPE_BUFFER:
        value->bytes = payload;
        return 1;
    case SV_TYPE_ACTION:
    case SV_TYPE_KEEPALIVE: break;
    }
    return 0;
}

void answer_value(const SimValue &value, Outcome *outcome)
{
    IpcFrame &answer = outcome->answer;
    switch (value.type) {
    case SV_TYPE_STRING:
        memcpy(answer.text, value.bytes.data(), std::min(value.bytes.size(), IPC_TEXT_SIZE - 1));
        answer.value = value.bytes.size();
        break;
    case SV_TYPE_BUFFER:
        answer.value = value.bytes.size();
        outcome->payload = value.bytes;
        break;
    default: answer.value = value.number; break;
    }
}

// Reads and writes; 0 answers the request with an error.
int apply_value_command(Sim *sim, const ValueCommand &command, const IpcFrame &request,
                        const std::string &payload, Outcome *outcome)
{
    auto stored = sim->values.find(request.id);
    if (stored == sim->values.end() || stored->second.type != command.type)
        return 0;
    if (!command.write) {
        answer_value(stored->second, outcome);
        return 1;
    }
    SimValue value;
    if (!value_from_request(request, command.type, payload, &value))
        return 0;
    if (!sim_keeps_locked(sim, request.id, value)) {
        outcome->changed.push_back(request.id);
        return 1;
    }
    // A service setting is pending until commit and a revert undoes it; every
    // other write is a runtime value, kept like a change inside centrald.
    if (sim->service_login && request.origin == ORIGIN_USER) {
        sim->pending.emplace(request.id, stored->second);
        stored->second = value;
    } else {
        sim_store_locked(sim, request.id, value);
    }
    outcome->changed.push_back(request.id);
    outcome->react = true;
    return 1;
}

int id_has_type(uint16_t id, StatevalType type)
{
    const StatevalInfo *info = stateval_info(id);
    return info && info->type == type;
}

// Every other command; 0 answers the request with an error.
int apply_command(Sim *sim, const SimConnectionPtr &connection, const IpcFrame &request, Outcome *outcome)
{
    switch (request.code) {
    case IPC_CMD_TRIGGER_ACTION:
        outcome->react = true;
        return id_has_type(request.id, SV_TYPE_ACTION);
    case IPC_CMD_KEEPALIVE:
        outcome->react = true;
        return id_has_type(request.id, SV_TYPE_KEEPALIVE);
    case IPC_CMD_REVERT:
        for (const auto &entry : sim->pending) {
            SimValue &value = sim->values[entry.first];
            if (value != entry.second) {
                value = entry.second;
                outcome->changed.push_back(entry.first);
            }
        }
        sim->pending.clear();
        return 1;
    case IPC_CMD_COMMIT:
        sim->pending.clear();
        return 1;
    case IPC_CMD_AUTHENTICATE: {
        auto found = sim->auth_codes.find(request.text);
        outcome->answer.level = found == sim->auth_codes.end() ? 0 : found->second;
        if (outcome->answer.level > 0)
            sim->service_login = true;
        return 1;
    }
    case IPC_CMD_LOGOUT:
        // Later writes are no service settings; those made stay pending, as
        // a menu may log out before it reverts.
        sim->service_login = false;
        return 1;
    case IPC_CMD_DISABLE_CHANGE_TRACKING:
        connection->tracking = false;
        return 1;
    default: return 0;
    }
}

std::string journal_value(const IpcFrame &request, const std::string &payload)
{
    const ValueCommand *command = find_value_command(request.code);
    if (command && command->write) {
        SimValue value;
        if (value_from_request(request, command->type, payload, &value))
            return sim_value_to_text(value);
        return std::to_string(request.value);
    }
    if (request.code == IPC_CMD_KEEPALIVE)
        return std::to_string(request.value);
    if (request.code == IPC_CMD_AUTHENTICATE)
        return "***";
    return std::string();
}

void process_locked(Sim *sim, const SimConnectionPtr &connection, const IpcFrame &request,
                    const std::string &payload, Outcome *outcome)
{
    sim_journal_add_locked(sim, {request.code, request.id, request.origin, journal_value(request, payload),
                                 connection->number});
    ipc_frame_init(&outcome->answer, ipc_ok_code(request.code), request.id);
    outcome->faulty = sim_fault_take_locked(sim, request.code, request.id, &outcome->fault);
    // Refused and swallowed requests change nothing.
    if (outcome->faulty &&
        (outcome->fault.kind == SIM_FAULT_ERROR || outcome->fault.kind == SIM_FAULT_NO_ANSWER)) {
        outcome->answer.code = IPC_ERROR;
        return;
    }
    const ValueCommand *command = find_value_command(request.code);
    int accepted = command ? apply_value_command(sim, *command, request, payload, outcome)
                           : apply_command(sim, connection, request, outcome);
    if (!accepted) {
        ipc_frame_init(&outcome->answer, IPC_ERROR, request.id);
        outcome->payload.clear();
        outcome->changed.clear();
        outcome->react = false;
    }
}

// A code the client must not take for success: the naive command + 0x1000
// where that differs from the ok code, else the next code.
uint16_t wrong_ok_code(uint16_t command)
{
    uint16_t naive = (uint16_t)(command + 0x1000);
    return naive != ipc_ok_code(command) ? naive : (uint16_t)(naive + 1);
}

// Sends the answer as the fault asks; 0 when the connection is to be closed.
int deliver(Sim *sim, const SimConnectionPtr &connection, uint16_t command, Outcome *outcome)
{
    IpcFrame &answer = outcome->answer;
    if (outcome->faulty) {
        const SimFault &fault = outcome->fault;
        switch (fault.kind) {
        case SIM_FAULT_NO_ANSWER: return 1;
        case SIM_FAULT_ERROR: break;
        case SIM_FAULT_WRONG_OK:
            answer.code = wrong_ok_code(command);
            outcome->payload.clear();
            break;
        case SIM_FAULT_BAD_MAGIC:
            answer.magic = ~IPC_MAGIC;
            outcome->payload.clear();
            break;
        case SIM_FAULT_DELAY: {
            std::unique_lock<std::mutex> lock(sim->mutex);
            if (sim->changed.wait_for(lock, std::chrono::milliseconds(DELAY_MS),
                                      [&] { return connection->dropped || sim->stopping; }))
                return 0;
            break;
        }
        case SIM_FAULT_PARTIAL_CLOSE: {
            uint8_t bytes[IPC_FRAME_SIZE];
            ipc_frame_encode(&answer, bytes);
            std::lock_guard<std::mutex> lock(connection->send_mutex);
            send_all(connection->fd, bytes, IPC_FRAME_SIZE / 2);
            return 0;
        }
        case SIM_FAULT_NOTIFY_FIRST: {
            IpcFrame notification;
            ipc_frame_init(&notification, IPC_NOTIFY_CHANGED, fault.notify_id);
            for (int i = 0; i < fault.arg; i++)
                sim_send(connection, notification);
            break;
        }
        }
    }
    return sim_send(connection, answer, outcome->payload);
}

int handle_request(Sim *sim, const SimConnectionPtr &connection, const IpcFrame &request, const std::string &payload)
{
    Outcome outcome;
    {
        std::lock_guard<std::mutex> lock(sim->mutex);
        process_locked(sim, connection, request, payload, &outcome);
    }
    if (!deliver(sim, connection, request.code, &outcome))
        return 0;
    for (uint16_t id : outcome.changed)
        sim_notify(sim, id);
    if (outcome.react)
        sim_react(sim, request.id, request.origin);
    return 1;
}

}  // namespace

void sim_serve_connection(Sim *sim, const SimConnectionPtr &connection)
{
    uint8_t bytes[IPC_FRAME_SIZE];
    while (recv_all(connection->fd, bytes, sizeof(bytes))) {
        IpcFrame request;
        ipc_frame_decode(bytes, &request);
        if (request.magic != IPC_MAGIC) {
            fprintf(stderr, "centrald-sim: client %d sent a frame without the magic; closing it\n",
                    connection->number);
            break;
        }
        std::string payload;
        if (request.code == IPC_CMD_SET_BUFFER && request.value > 0) {
            if (request.value > MAX_PAYLOAD) {
                fprintf(stderr, "centrald-sim: client %d announced a buffer of %llu bytes; closing it\n",
                        connection->number, (unsigned long long)request.value);
                break;
            }
            payload.resize(request.value);
            if (!recv_all(connection->fd, &payload[0], payload.size()))
                break;
        }
        if (!handle_request(sim, connection, request, payload))
            break;
    }
    shutdown(connection->fd, SHUT_RDWR);
    std::lock_guard<std::mutex> lock(sim->mutex);
    connection->done = true;
    sim->changed.notify_all();
}
