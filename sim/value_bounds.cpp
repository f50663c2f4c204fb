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

// The user volume runs from 0 to the current maximum: the session's during
// one, the standby one otherwise.
bool volume_kept(const Sim *sim, const SimValue &value)
{
    auto number = [sim](uint16_t id) {
        auto found = sim->values.find(id);
        return found == sim->values.end() ? 0 : (int32_t)(uint32_t)found->second.number;
    };
    const bool session = number(SV_TANNING) || number(SV_PRE_POST_TANNING) || number(SV_POST_TANNING);
    const int32_t volume = (int32_t)(uint32_t)value.number;
    return volume >= 0 && volume <= number(session ? SV_MAX_VOLUME : SV_STANDBY_VOLUME_MAX);
}

}  // namespace

bool sim_keeps_locked(const Sim *sim, uint16_t id, const SimValue &value)
{
    if (id == SV_AUDIO_VOLUME)
        return volume_kept(sim, value);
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
