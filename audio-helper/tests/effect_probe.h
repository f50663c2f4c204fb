// What the helper's code does to the world beyond the daemon, recorded in
// the test process as it happens: playback commands sent, sink mute and
// volume, codec switches and volumes, the mute timer, playlist shuffles and
// reloads. The linker routes those calls through recorders (--wrap) that
// note where in the stand-in's journal they fell and then make the real
// call, so one timeline holds them and the daemon writes in their order.
#pragma once

#include <string>
#include <vector>

#include "sim.h"

// Starts a recording against sim's journal, which is cleared.
void effect_probe_start(Sim *sim);
// Ends the recording: the daemon writes ("id=value") and actions ("!id") of
// the journal merged with the recorded effects, in the order they happened.
std::vector<std::string> effect_probe_stop(void);
