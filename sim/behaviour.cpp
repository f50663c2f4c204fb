// Built-in reactions of the stand-in: when a request names the trigger id (an
// action, a keepalive or an accepted write), the value id is set to the value
// text and notified. Add one line per reaction.
#include "sim_state.h"

const std::vector<SimBehaviourRule> SIM_DEFAULT_BEHAVIOUR = {
    // {trigger id, value id, value text},
    // A display's report of user activity ends every kind of inactivity.
    {SV_INNER_LAST_ACTIVITY, SV_USER_INACTIVE_VIDEO, "0"},
    {SV_INNER_LAST_ACTIVITY, SV_USER_INACTIVE_VALUE, "0"},
    {SV_INNER_LAST_ACTIVITY, SV_USER_INACTIVE_SM, "0"},
    {SV_OUTER_LAST_ACTIVITY, SV_USER_INACTIVE_VIDEO, "0"},
    {SV_OUTER_LAST_ACTIVITY, SV_USER_INACTIVE_VALUE, "0"},
    {SV_OUTER_LAST_ACTIVITY, SV_USER_INACTIVE_SM, "0"},
};
