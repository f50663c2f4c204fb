// Decorative light colour and the DALI bus: ballasts on numbered tubes
// that take manual commands, the initialisation of a tube with its check
// questions, and the firmware list of a tube; the ranges of the dynamic
// light show and the backlights.
#include "cabin.h"

namespace {

constexpr size_t TUBE_SIZE = 32;
constexpr uint32_t FEEDBACK_YES = 2;
constexpr uint32_t TYPE_DALI_INIT = 6;
constexpr uint32_t USER_YESNO = 4;
const char DALI_STEP[] = "dali";

std::vector<CabinBallast *> tube_ballasts(SimCabin *cabin, int tube)
{
    std::vector<CabinBallast *> found;
    for (CabinBallast &ballast : cabin->ballasts)
        if (ballast.tube == tube)
            found.push_back(&ballast);
    return found;
}

// The positions assigned on the tube so far, and `asked` after them unless
// it is 0; their count in *assigned.
std::vector<uint8_t> physical_addresses(SimCabin *cabin, uint8_t asked, size_t *assigned)
{
    std::vector<uint8_t> physical(TUBE_SIZE, 0);
    *assigned = 0;
    for (CabinBallast *ballast : tube_ballasts(cabin, cabin->init_tube))
        if (ballast->physical && *assigned < TUBE_SIZE)
            physical[(*assigned)++] = ballast->physical;
    if (asked && *assigned < TUBE_SIZE)
        physical[*assigned] = asked;
    return physical;
}

// The unassigned ballasts of the tube, the positions assigned so far, the
// step and no pending pair.
void publish_init_state(SimCabin *cabin)
{
    std::vector<uint8_t> found(TUBE_SIZE * 2, 0);
    size_t unassigned = 0, assigned = 0;
    std::vector<uint8_t> physical = physical_addresses(cabin, 0, &assigned);
    std::vector<CabinBallast *> ballasts = tube_ballasts(cabin, cabin->init_tube);
    for (CabinBallast *ballast : ballasts) {
        if (!ballast->physical && unassigned < TUBE_SIZE) {
            found[2 * unassigned] = ballast->address;
            found[2 * unassigned + 1] = ballast->old_firmware ? 1 : 0;
            unassigned++;
        }
    }
    sim_set_buffer(cabin->sim, SV_DALI_INIT_MATCH_ADDRESS, {0, 0});
    sim_set_int(cabin->sim, SV_DALI_INIT_TEST_ADDRESS, 0);
    sim_set_buffer(cabin->sim, SV_DALI_INIT_PHYSICAL_ADDRESSES, physical);
    sim_set_int(cabin->sim, SV_DALI_INIT_PHYSICAL_ADDRESS_INDEX, (uint32_t)assigned);
    // The list before its count: a reader that sees the count finds the list.
    sim_set_buffer(cabin->sim, SV_DALI_FOUND_DEVICES, found);
    sim_set_int(cabin->sim, SV_DALI_FOUND_DEVICES_COUNT, (uint32_t)ballasts.size());
}

// The ballast of the pending pair, or null.
CabinBallast *pending_ballast(SimCabin *cabin, uint8_t *position)
{
    std::vector<uint8_t> pair;
    sim_get_buffer(cabin->sim, SV_DALI_INIT_MATCH_ADDRESS, &pair);
    if (pair.size() != 2 || pair[0] == 0 || pair[1] == 0)
        return nullptr;
    *position = pair[1];
    for (CabinBallast *ballast : tube_ballasts(cabin, cabin->init_tube))
        if (ballast->address == pair[0])
            return ballast;
    return nullptr;
}

}  // namespace

void cabin_deko_color(SimCabin *cabin)
{
    uint32_t color = cabin_int(cabin, SV_DEKO_COLOR);
    if (color > 0xFFFFFF)
        sim_set_int(cabin->sim, SV_DEKO_COLOR, color & 0xFFFFFF);
}

void cabin_keep_in_range(SimCabin *cabin, uint16_t id, int32_t lowest, int32_t highest)
{
    // A step past either end leaves the end: the value before the step.
    int32_t value = (int32_t)cabin_int(cabin, id);
    if (value < lowest || value > highest)
        sim_set_int(cabin->sim, id, (uint32_t)(value < lowest ? lowest : highest));
}

void cabin_dali_send(SimCabin *cabin)
{
    uint32_t tube = cabin_int(cabin, SV_DALI_MANUAL_CHANNEL);
    uint32_t address = cabin_int(cabin, SV_DALI_MANUAL_ADDRESS);
    for (CabinBallast *ballast : tube_ballasts(cabin, (int)tube))
        if (ballast->address == address)
            ballast->level = (uint8_t)cabin_int(cabin, SV_DALI_MANUAL_DATA);
}

int cabin_dali_level(SimCabin *cabin, int tube, int address, uint8_t *level)
{
    for (CabinBallast *ballast : tube_ballasts(cabin, tube))
        if (ballast->address == address) {
            *level = ballast->level;
            return 1;
        }
    return 0;
}

void cabin_dali_init_start(SimCabin *cabin)
{
    cabin->init_tube = (int)cabin_int(cabin, SV_DALI_MANUAL_SHOW_CHANNEL);
    for (CabinBallast *ballast : tube_ballasts(cabin, cabin->init_tube))
        ballast->physical = 0;
    cabin_schedule(cabin, DALI_STEP, cabin->timing.dali_ms, [cabin] { publish_init_state(cabin); });
}

void cabin_dali_init_cancel(SimCabin *cabin)
{
    cabin_cancel(cabin, DALI_STEP);
    if (cabin_bool(cabin, SV_ERROR_ACTIVE) && cabin_int(cabin, SV_ERROR_TYPE) == TYPE_DALI_INIT)
        cabin_error_clear(cabin);
    cabin->init_tube = 0;
    sim_set_buffer(cabin->sim, SV_DALI_INIT_MATCH_ADDRESS, {0, 0});
    sim_set_int(cabin->sim, SV_DALI_INIT_TEST_ADDRESS, 0);
}

void cabin_dali_match(SimCabin *cabin)
{
    uint8_t position = 0;
    if (!cabin->init_tube || !pending_ballast(cabin, &position))
        return;
    // The asked position is listed while its lamp is tested (the step index
    // waits for the answer); "no" drops it again.
    cabin_schedule(cabin, DALI_STEP, cabin->timing.dali_ms, [cabin, position] {
        size_t assigned = 0;
        sim_set_buffer(cabin->sim, SV_DALI_INIT_PHYSICAL_ADDRESSES, physical_addresses(cabin, position, &assigned));
        sim_set_int(cabin->sim, SV_DALI_INIT_TEST_ADDRESS, position);
        cabin_error_raise(cabin, TYPE_DALI_INIT, USER_YESNO, "DALI",
                          "Leuchtet die Lampe an Position " + std::to_string(position) + "?");
    });
}

void cabin_dali_answer(SimCabin *cabin, uint32_t feedback)
{
    uint8_t position = 0;
    CabinBallast *ballast = cabin->init_tube ? pending_ballast(cabin, &position) : nullptr;
    if (!ballast)
        return;
    if (feedback == FEEDBACK_YES)
        ballast->physical = position;
    publish_init_state(cabin);
}

void cabin_dali_firmware(SimCabin *cabin)
{
    cabin_schedule(cabin, "dali-firmware", cabin->timing.dali_ms, [cabin] {
        std::string list;
        for (CabinBallast *ballast : tube_ballasts(cabin, (int)cabin_int(cabin, SV_DALI_FW_CHANNEL)))
            list += (list.empty() ? "" : ",") + std::to_string(ballast->address) + ":" + ballast->firmware;
        sim_set_string(cabin->sim, SV_DALI_FW_VERSIONS, list);
    });
}
