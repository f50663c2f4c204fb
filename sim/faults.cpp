// Injected faults, matched against incoming requests.
#include "sim_state.h"

namespace {

// Pairs a fault name used on control lines with its kind; FAULT_NAMES is scanned in order by
// sim_fault_kind_from_name.
struct FaultName {
    const char *name;
    SimFaultKind kind;
};

const FaultName FAULT_NAMES[] = {
    {"error", SIM_FAULT_ERROR},
    {"wrong-ok", SIM_FAULT_WRONG_OK},
    {"bad-magic", SIM_FAULT_BAD_MAGIC},
    {"delay", SIM_FAULT_DELAY},
    {"partial-close", SIM_FAULT_PARTIAL_CLOSE},
    {"notify-first", SIM_FAULT_NOTIFY_FIRST},
    {"no-answer", SIM_FAULT_NO_ANSWER},
};

}  // namespace

// Looks for an exact, case-sensitive match, so "Delay" returns 0. On no match *kind is left
// untouched.
int sim_fault_kind_from_name(const std::string &name, SimFaultKind *kind)
{
    for (const FaultName &entry : FAULT_NAMES) {
        if (name == entry.name) {
            *kind = entry.kind;
            return 1;
        }
    }
    return 0;
}

void sim_add_fault(Sim *sim, const SimFault &fault)
{
    std::lock_guard<std::mutex> lock(sim->mutex);
    // A fault with times 0 is dropped at once. A negative count stays until cleared, because
    // sim_fault_take_locked only decrements positive counts.
    if (fault.times != 0)
        sim->faults.push_back(fault);
}

void sim_clear_faults(Sim *sim)
{
    std::lock_guard<std::mutex> lock(sim->mutex);
    sim->faults.clear();
}

// Caller holds sim->mutex. The first matching fault in insertion order wins: command 0 matches
// every command, and a negative id matches every id. With times=2 the fault fires twice and is
// then erased. The loop returns right after erase, so the invalid iterator is never advanced.
int sim_fault_take_locked(Sim *sim, uint16_t command, uint16_t id, SimFault *fault)
{
    for (auto it = sim->faults.begin(); it != sim->faults.end(); ++it) {
        if ((it->command != 0 && it->command != command) || (it->id >= 0 && it->id != id))
            continue;
        *fault = *it;
        if (it->times > 0 && --it->times == 0)
            sim->faults.erase(it);
        return 1;
    }
    return 0;
}
