// Keeps a benchmark's threads on one CPU. Threads waiting on other CPUs pay
// for waking an idle CPU at each hand-over (tens of microseconds on a virtual
// machine whose idle CPUs halt), and whether they do depends on where the
// scheduler happens to place them; on one CPU every hand-over is a context
// switch, and the figures hold from run to run.
#pragma once

#include <string>

// Binds the calling thread, and every thread it creates afterwards, to the
// CPU it runs on. The CPU number, or -1 on failure.
int pin_to_current_cpu(void);

// "all on CPU N" for cpu >= 0, else "placed by the scheduler".
std::string placement(int cpu);
