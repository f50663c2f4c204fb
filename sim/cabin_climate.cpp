// Air conditioning behind its condensate switch, and the water mist and
// aroma dispensers with the supply each spray cycle uses up.
#include "cabin.h"

namespace {

// Supply used by one spray cycle (of mist level 1), as a fraction.
constexpr float SUPPLY_PER_CYCLE = 0.01f;

// Subtracts from a fractional supply and floors it at 0, e.g. 0.005 left minus 0.01 stores 0.
void spend(SimCabin *cabin, uint16_t supply_id, float amount)
{
    float left = cabin_float(cabin, supply_id) - amount;
    sim_set_float(cabin->sim, supply_id, left > 0 ? left : 0);
}

// One spray cycle of the continuous test, and the next while it runs.
void aqua_test_step(SimCabin *cabin)
{
    // The chain stops once test mode is cleared; each step reschedules under the same name, so
    // cabin_cancel can end it.
    if (!cabin_bool(cabin, SV_AQUA_COOL_TEST_MODE))
        return;
    spend(cabin, SV_AQUA_COOL_PERCENT_LEFT, SUPPLY_PER_CYCLE);
    cabin_schedule(cabin, "aqua-test-mode", cabin->timing.test_ms, [cabin] { aqua_test_step(cabin); });
}

}  // namespace

// Only ever switches the air conditioning off: while it is on, a bad condensate level or an
// unavailable pill forces it off.
void cabin_aircon_switched(SimCabin *cabin)
{
    bool usable = cabin_bool(cabin, SV_CONDENSATE_LEVEL) && cabin_int(cabin, SV_PILL_AIRCON_AVAILABLE) != 0;
    if (cabin_bool(cabin, SV_AIRCON) && !usable)
        sim_set_bool(cabin->sim, SV_AIRCON, false);
}

void cabin_condensate(SimCabin *cabin, bool level_ok)
{
    sim_set_bool(cabin->sim, SV_CONDENSATE_LEVEL, level_ok);
    // A changed level is checked against the current switch at once.
    cabin_aircon_switched(cabin);
}

void cabin_spray_cycle(SimCabin *cabin)
{
    if (cabin_bool(cabin, SV_AROMA))
        spend(cabin, SV_AROMA_PERCENT_LEFT, SUPPLY_PER_CYCLE);
    // Mist uses supply in proportion to its level, e.g. level 3 spends 0.03 per cycle.
    uint32_t mist_level = cabin_int(cabin, SV_AQUA_COOL);
    if (mist_level > 0)
        spend(cabin, SV_AQUA_COOL_PERCENT_LEFT, SUPPLY_PER_CYCLE * (float)mist_level);
}

void cabin_aqua_test_cycle(SimCabin *cabin)
{
    cabin_schedule(cabin, "aqua-test", cabin->timing.test_ms,
                   [cabin] { spend(cabin, SV_AQUA_COOL_PERCENT_LEFT, SUPPLY_PER_CYCLE); });
}

void cabin_aqua_test_mode(SimCabin *cabin)
{
    if (cabin_bool(cabin, SV_AQUA_COOL_TEST_MODE))
        cabin_schedule(cabin, "aqua-test-mode", cabin->timing.test_ms, [cabin] { aqua_test_step(cabin); });
    else
        cabin_cancel(cabin, "aqua-test-mode");
}

void cabin_aqua_single_spray(SimCabin *cabin)
{
    if (!cabin_bool(cabin, SV_AQUA_SINGLE_SPRAY_CYCLE))
        return;
    // The spray flag stays set until the delayed cycle has spent its supply.
    cabin_schedule(cabin, "aqua-spray", cabin->timing.test_ms, [cabin] {
        spend(cabin, SV_AQUA_COOL_PERCENT_LEFT, SUPPLY_PER_CYCLE);
        sim_set_bool(cabin->sim, SV_AQUA_SINGLE_SPRAY_CYCLE, false);
    });
}

void cabin_aqua_init(SimCabin *cabin)
{
    // The water level reads OK only after the test delay.
    cabin_schedule(cabin, "aqua-init", cabin->timing.test_ms,
                   [cabin] { sim_set_bool(cabin->sim, SV_AQUA_LEVEL_OK, true); });
}

void cabin_aqua_reset(SimCabin *cabin)
{
    sim_set_float(cabin->sim, SV_AQUA_COOL_PERCENT_LEFT, 1.0f);
}

void cabin_aroma_test_cycle(SimCabin *cabin)
{
    cabin_schedule(cabin, "aroma-test", cabin->timing.test_ms,
                   [cabin] { spend(cabin, SV_AROMA_PERCENT_LEFT, SUPPLY_PER_CYCLE); });
}

void cabin_aroma_reset(SimCabin *cabin)
{
    sim_set_float(cabin->sim, SV_AROMA_PERCENT_LEFT, 1.0f);
}
