// A tanning session: pre-tanning phase, tanning with the elapsed time
// counted up every second until the maximum time, post-tanning fan run-on.
#include <cmath>

#include "cabin.h"

namespace {

const char SESSION_STEP[] = "session";

// What the preselection makes of the next session: {value, preselection}.
const uint16_t PRESELECTIONS[][2] = {
    {SV_UV_INTENSITY, SV_UV_PERFORMANCE_PRESELECTION},
    {SV_RED_PERFORMANCE, SV_RED_PERFORMANCE_PRESELECTION},
    {SV_AQUA_COOL, SV_AQUA_COOL_PRESELECTION},
    {SV_FAN_FACE_LEVEL, SV_FAN_FACE_LEVEL_PRESEL},
    {SV_FAN_BODY_LEVEL, SV_FAN_BODY_LEVEL_PRESEL},
    {SV_FAN_FEET_LEVEL, SV_FAN_FEET_LEVEL_PRESEL},
};

// Copies each preselection into the value it governs; aircon is set before cabin_aircon_switched
// so that call sees the new value.
void apply_preselection(SimCabin *cabin)
{
    Sim *sim = cabin->sim;
    for (const auto &pair : PRESELECTIONS)
        sim_set_int(sim, pair[0], cabin_int(cabin, pair[1]));
    sim_set_bool(sim, SV_AROMA, cabin_bool(cabin, SV_AROMA_PRESELECTION));
    sim_set_bool(sim, SV_AIRCON, cabin_bool(cabin, SV_AIRCON_PRESELECTION));
    cabin_aircon_switched(cabin);
}

void end_post_tanning(SimCabin *cabin)
{
    Sim *sim = cabin->sim;
    cabin->phase = PHASE_IDLE;
    sim_set_int(sim, SV_FAN_ALL_LEVEL, 0);
    sim_set_bool(sim, SV_POST_TANNING, false);
    sim_set_bool(sim, SV_PRE_POST_TANNING, false);
}

// Adds to a 64-bit counter of seconds by reading it and writing the sum back; total starts at
// zero.
void add_seconds(SimCabin *cabin, uint16_t id, uint64_t seconds)
{
    uint64_t total = 0;
    sim_get_long(cabin->sim, id, &total);
    sim_set_long(cabin->sim, id, total + seconds);
}

void end_tanning(SimCabin *cabin)
{
    Sim *sim = cabin->sim;
    uint32_t elapsed = cabin_int(cabin, SV_TANNING_ELAPSED);
    // The run-on is set in minutes and counted in seconds: 3 minutes give 180 seconds, scheduled
    // as 180 times second_ms; 0 means no run-on and the cabin goes straight to idle.
    uint32_t run_on_s = cabin_int(cabin, SV_POST_TANNING_DURATION) * 60;
    // Cancels the pending count_second step, which matters when a session is stopped before its
    // maximum time.
    cabin_cancel(cabin, SESSION_STEP);
    // The run-on begins before the session ends, so no reader sees the
    // cabin idle in between.
    cabin->phase = run_on_s ? PHASE_POST : PHASE_IDLE;
    if (run_on_s) {
        sim_set_int(sim, SV_FAN_ALL_LEVEL, cabin_int(cabin, SV_POST_TANNING_FAN_LEVEL));
        sim_set_bool(sim, SV_POST_TANNING, true);
        sim_set_bool(sim, SV_PRE_POST_TANNING, true);
        cabin_schedule(cabin, SESSION_STEP, (int)run_on_s * cabin->timing.second_ms,
                       [cabin] { end_post_tanning(cabin); });
    }
    // The session is booked before it ends: a reader that sees it ended
    // finds its count and hours.
    for (uint16_t id : {SV_TOTAL_OPERATING_TIME, SV_TUBE_OPERATING_TIME, SV_AIR_FILTER_OPERATING_TIME})
        add_seconds(cabin, id, elapsed);
    // Any nonzero face-tube pill value also books the time on the face tube counter.
    if (cabin_int(cabin, SV_PILL_GLIMORA))
        add_seconds(cabin, SV_FACE_TUBE_OPERATING_TIME, elapsed);
    sim_set_int(sim, SV_TANNING_COUNT, cabin_int(cabin, SV_TANNING_COUNT) + 1);
    sim_set_bool(sim, SV_TANNING, false);
}

void count_second(SimCabin *cabin)
{
    uint32_t elapsed = cabin_int(cabin, SV_TANNING_ELAPSED) + 1;
    sim_set_int(cabin->sim, SV_TANNING_ELAPSED, elapsed);
    // The cycle is rounded to whole seconds: 2.6 becomes 3 and sprays at seconds 3, 6, 9 and on,
    // while a cycle under 0.5 rounds to 0 and never sprays.
    float cycle_s = std::round(cabin_float(cabin, SV_AQUA_AROMA_CYCLE_TIME));
    if (cycle_s >= 1 && elapsed % (uint32_t)cycle_s == 0)
        cabin_spray_cycle(cabin);
    // The maximum is in minutes: with 10 the session ends as the elapsed time reaches 600;
    // otherwise the next second is scheduled.
    if (elapsed >= cabin_int(cabin, SV_MAX_TANNING_TIME) * 60)
        end_tanning(cabin);
    else
        cabin_schedule(cabin, SESSION_STEP, cabin->timing.second_ms, [cabin] { count_second(cabin); });
}

void begin_tanning(SimCabin *cabin)
{
    cabin->phase = PHASE_TANNING;
    sim_set_bool(cabin->sim, SV_PRE_POST_TANNING, false);
    sim_set_bool(cabin->sim, SV_TANNING, true);
    // A maximum of 0 ends the session at once, booking a session of 0 seconds.
    if (cabin_int(cabin, SV_MAX_TANNING_TIME) == 0)
        end_tanning(cabin);
    else
        cabin_schedule(cabin, SESSION_STEP, cabin->timing.second_ms, [cabin] { count_second(cabin); });
}

}  // namespace

void cabin_session_start(SimCabin *cabin)
{
    // A start is ignored during pre-tanning and tanning; from idle or the post-tanning run-on it
    // begins a new session with the elapsed time reset.
    if (cabin->phase == PHASE_PRE || cabin->phase == PHASE_TANNING)
        return;
    Sim *sim = cabin->sim;
    apply_preselection(cabin);
    cabin->phase = PHASE_PRE;
    sim_set_int(sim, SV_TANNING_ELAPSED, 0);
    sim_set_bool(sim, SV_POST_TANNING, false);
    sim_set_bool(sim, SV_PRE_POST_TANNING, true);
    // Pre-tanning lasts pre_s seconds, then begin_tanning runs.
    cabin_schedule(cabin, SESSION_STEP, cabin->timing.pre_s * cabin->timing.second_ms,
                   [cabin] { begin_tanning(cabin); });
}

void cabin_session_stop(SimCabin *cabin)
{
    // Stopping while tanning ends the session normally, run-on and booking included; stopping in
    // pre-tanning books nothing; idle and the run-on are left as they are.
    if (cabin->phase == PHASE_TANNING) {
        end_tanning(cabin);
    } else if (cabin->phase == PHASE_PRE) {
        cabin_cancel(cabin, SESSION_STEP);
        cabin->phase = PHASE_IDLE;
        sim_set_bool(cabin->sim, SV_PRE_POST_TANNING, false);
    }
}
