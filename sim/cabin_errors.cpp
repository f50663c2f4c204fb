// The one pending error, warning or question, cleared by the display's answer.
#include "cabin.h"

namespace {

constexpr uint32_t TYPE_DALI_INIT = 6;

}  // namespace

int cabin_error_raise(SimCabin *cabin, uint32_t type, uint32_t user, const std::string &caption,
                      const std::string &message)
{
    Sim *sim = cabin->sim;
    // The display reads the block when 153 is announced.
    if (!sim_set_int(sim, SV_ERROR_TYPE, type, 0) || !sim_set_int(sim, SV_ERROR_USER, user, 0) ||
        !sim_set_string(sim, SV_ERROR_TITLE, caption, 0) || !sim_set_string(sim, SV_ERROR_MESSAGE, message, 0))
        return 0;
    return sim_set_bool(sim, SV_ERROR_ACTIVE, true);
}

void cabin_error_clear(SimCabin *cabin)
{
    sim_set_bool(cabin->sim, SV_ERROR_ACTIVE, false);
}

void cabin_error_answer(SimCabin *cabin)
{
    if (!cabin_bool(cabin, SV_ERROR_ACTIVE))
        return;
    // The answer's effects before the question goes: a reader that sees it
    // gone finds them.
    if (cabin_int(cabin, SV_ERROR_TYPE) == TYPE_DALI_INIT)
        cabin_dali_answer(cabin, cabin_int(cabin, SV_ERROR_FEEDBACK));
    cabin_error_clear(cabin);
}
