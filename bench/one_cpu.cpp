/*
 * Pins the calling thread to the CPU it is on right now and describes the outcome for a
 * benchmark's report.
 */
#include "one_cpu.h"

#include <sched.h>

int pin_to_current_cpu(void)
{
    const int cpu = sched_getcpu();
    if (cpu < 0)
        return -1;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    return sched_setaffinity(0, sizeof(set), &set) == 0 ? cpu : -1;
}

std::string placement(int cpu)
{
    return cpu >= 0 ? "all on CPU " + std::to_string(cpu) : "placed by the scheduler";
}
