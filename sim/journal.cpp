// Journal of every request the stand-in received.
#include <chrono>

#include "cabin.h"
#include "sim_state.h"

namespace {

// Caller holds sim->mutex. The command must match exactly; a negative id counts entries of every
// id.
int count_locked(Sim *sim, uint16_t command, int id)
{
    int count = 0;
    for (const SimRequest &request : sim->journal)
        if (request.command == command && (id < 0 || request.id == id))
            count++;
    return count;
}

}  // namespace

void sim_journal_add_locked(Sim *sim, const SimRequest &request)
{
    sim->journal.push_back(request);
    // The copy is masked after it is stored, so callers of sim_journal never see the values of ids
    // that sim_secret_id selects. An empty value stays empty.
    if (sim_secret_id(request.id) && !request.value.empty())
        sim->journal.back().value = "***";
    // Wakes sim_journal_wait and every other waiter on sim->changed.
    sim->changed.notify_all();
}

void sim_journal_add_audio_locked(Sim *sim, uint8_t command)
{
    // Stores the journal size at this moment, which is the index the next request will take,
    // paired with the audio command.
    sim->audio_journal.emplace_back(sim->journal.size(), command);
    sim->changed.notify_all();
}

std::vector<SimRequest> sim_journal(Sim *sim)
{
    std::lock_guard<std::mutex> lock(sim->mutex);
    // Returns a copy, so the caller can read it after the lock is released.
    return sim->journal;
}

std::vector<uint8_t> sim_audio_commands(Sim *sim)
{
    std::lock_guard<std::mutex> lock(sim->mutex);
    std::vector<uint8_t> commands;
    for (const auto &entry : sim->audio_journal)
        commands.push_back(entry.second);
    return commands;
}

void sim_journal_clear(Sim *sim)
{
    std::lock_guard<std::mutex> lock(sim->mutex);
    sim->journal.clear();
    sim->audio_journal.clear();
}

int sim_journal_count(Sim *sim, uint16_t command, int id)
{
    std::lock_guard<std::mutex> lock(sim->mutex);
    return count_locked(sim, command, id);
}

int sim_journal_wait(Sim *sim, uint16_t command, int id, int count, int timeout_ms)
{
    std::unique_lock<std::mutex> lock(sim->mutex);
    // The predicate is checked before the first wait and on every wake, so a count already reached
    // returns 1 at once, and a count of 0 or less always does. 0 means the timeout passed first.
    return sim->changed.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                                 [&] { return count_locked(sim, command, id) >= count; })
               ? 1
               : 0;
}
