// The skin-type sensor: a measurement or check answers after a short delay;
// a measurement stays valid for a while and counts down.
#include "cabin.h"

namespace {

const char MEASURE_STEP[] = "sensor-measure";
const char VALID_STEP[] = "sensor-valid";

// The one skin the stand-in's sensor sees.
constexpr uint32_t MEASURE_VALID_S = 300;
constexpr uint32_t SENSOR_TANNING_MIN = 12;
constexpr float SKIN_RGB[3] = {0.412f, 0.318f, 0.255f};
constexpr uint32_t STATUS_SUCCESS = 1;
constexpr uint32_t STATUS_FAILURE = 2;

// Each tick takes one second off the validity counter and schedules the next only while more than
// one was left, so a fresh 300 runs out after 300 ticks of second_ms; the zero check stops a tick
// from wrapping the counter below zero.
void count_down(SimCabin *cabin)
{
    uint32_t remaining = cabin_int(cabin, SV_SENSOR_MEASURE_REMAINING);
    if (remaining == 0)
        return;
    sim_set_int(cabin->sim, SV_SENSOR_MEASURE_REMAINING, remaining - 1);
    if (remaining > 1)
        cabin_schedule(cabin, VALID_STEP, cabin->timing.second_ms, [cabin] { count_down(cabin); });
}

void answer_measurement(SimCabin *cabin)
{
    Sim *sim = cabin->sim;
    // The request is cleared first, so a failed answer also leaves it cleared.
    sim_set_bool(sim, SV_SENSOR_REQUEST, false);
    // Bit 0 of the sensor pill value decides whether a sensor answers; without it only the failure
    // status is written and no readings change.
    if (!(cabin_int(cabin, SV_PILL_SENSOR) & 1)) {
        sim_set_int(sim, SV_SENSOR_STATUS, STATUS_FAILURE);
        return;
    }
    const uint16_t rgb[3] = {SV_SENSOR_DEBUG_R, SV_SENSOR_DEBUG_G, SV_SENSOR_DEBUG_B};
    for (int i = 0; i < 3; i++)
        sim_set_float(sim, rgb[i], SKIN_RGB[i]);
    sim_set_long(sim, SV_SENSOR_DEBUG_TS, (uint64_t)cabin_now());
    sim_set_int(sim, SV_SENSOR_DEBUG_COUNT, cabin_int(cabin, SV_SENSOR_DEBUG_COUNT) + 1);
    sim_set_int(sim, SV_SENSOR_TANNING_TIME, SENSOR_TANNING_MIN);
    sim_set_int(sim, SV_SENSOR_MEASURE_REMAINING, MEASURE_VALID_S);
    // The status goes last, after the readings and the validity counter it reports on.
    sim_set_int(sim, SV_SENSOR_STATUS, STATUS_SUCCESS);
    cabin_schedule(cabin, VALID_STEP, cabin->timing.second_ms, [cabin] { count_down(cabin); });
}

}  // namespace

// Measures only while the request value is true, so writing false starts nothing.
void cabin_sensor_request(SimCabin *cabin)
{
    if (cabin_bool(cabin, SV_SENSOR_REQUEST))
        cabin_sensor_measure(cabin);
}

void cabin_sensor_measure(SimCabin *cabin)
{
    cabin_schedule(cabin, MEASURE_STEP, cabin->timing.sensor_ms, [cabin] { answer_measurement(cabin); });
}

void cabin_sensor_check(SimCabin *cabin)
{
    // The time first: whoever sees the result finds its time already there.
    cabin_schedule(cabin, "sensor-check", cabin->timing.sensor_ms, [cabin] {
        sim_set_long(cabin->sim, SV_SENSOR_CHECK_TS, (uint64_t)cabin_now());
        sim_set_bool(cabin->sim, SV_SENSOR_CHECK_STATUS_RESULT, (cabin_int(cabin, SV_PILL_SENSOR) & 1) != 0);
    });
}

void cabin_sensor_reset(SimCabin *cabin)
{
    // Both pending steps are cancelled before the values are zeroed, so neither a late answer nor
    // a countdown tick writes over the reset.
    cabin_cancel(cabin, MEASURE_STEP);
    cabin_cancel(cabin, VALID_STEP);
    sim_set_int(cabin->sim, SV_SENSOR_STATUS, 0);
    sim_set_int(cabin->sim, SV_SENSOR_MEASURE_REMAINING, 0);
}
