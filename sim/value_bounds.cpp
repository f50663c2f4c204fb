// Values centrald keeps only within bounds; one it does not keep stays as it
// was and is reported again. A level below 0 arrives as its unsigned form.
#include "sim_state.h"

namespace {

struct Bound {
    uint16_t id;
    bool (*kept)(const SimValue &value);
};

bool fan_level_kept(const SimValue &value) { return value.number <= 10; }
bool spray_time_kept(const SimValue &value) { return ipc_value_to_float(value.number) >= 0; }

const Bound BOUNDS[] = {
    {SV_FAN_ALL_LEVEL, fan_level_kept},          {SV_FAN_FACE_LEVEL, fan_level_kept},
    {SV_FAN_BODY_LEVEL, fan_level_kept},         {SV_FAN_FEET_LEVEL, fan_level_kept},
    {SV_AQUA_AROMA_CYCLE_TIME, spray_time_kept}, {SV_AROMA_DURATION, spray_time_kept},
};

// Red-light and warmth intensities run from 0 to the cabin's maximum.
const uint16_t LEVEL_MAXIMA[][2] = {
    {SV_FACE_RED_INTENSITY, SV_FACE_RED_INTENSITY_MAX},
    {SV_BODY_RED_INTENSITY, SV_BODY_RED_INTENSITY_MAX},
    {SV_FACE_WARMTH_INTENSITY, SV_FACE_WARMTH_INTENSITY_MAX},
    {SV_BODY_WARMTH_INTENSITY, SV_BODY_WARMTH_INTENSITY_MAX},
};

}  // namespace

bool sim_keeps_locked(const Sim *sim, uint16_t id, const SimValue &value)
{
    for (const Bound &bound : BOUNDS)
        if (bound.id == id)
            return bound.kept(value);
    for (const auto &level : LEVEL_MAXIMA) {
        if (level[0] != id)
            continue;
        auto maximum = sim->values.find(level[1]);
        return maximum != sim->values.end() && value.number <= maximum->second.number;
    }
    return true;
}
