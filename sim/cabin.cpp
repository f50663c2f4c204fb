// The cabin's thread of timed steps and the table of what a display's
// request sets going.
#include <ctime>

#include "cabin.h"

namespace {

// Pairs a state value id with the function run when a display's request names it.
struct CabinReaction {
    uint16_t trigger;
    void (*run)(SimCabin *cabin);
};

// Every row whose trigger matches runs, in table order, so one id may start several functions. The
// lambdas add the argument some functions need.
const CabinReaction CABIN_REACTIONS[] = {
    {SV_TANNING_START, cabin_session_start},
    {SV_TANNING_STOP, cabin_session_stop},
    {SV_SENSOR_REQUEST, cabin_sensor_request},
    {SV_SENSOR_CALIBRATE, cabin_sensor_measure},
    {SV_SENSOR_CHECK_STATUS, cabin_sensor_check},
    {SV_SENSOR_RESET_MEASUREMENT, cabin_sensor_reset},
    {SV_ERROR_FEEDBACK, cabin_error_answer},
    {SV_SYSLOG_REFRESH, [](SimCabin *cabin) { cabin_logs_publish(cabin, CABIN_LOG_SYSTEM); }},
    {SV_USERLOG_REFRESH, [](SimCabin *cabin) { cabin_logs_publish(cabin, CABIN_LOG_USER); }},
    {SV_AIRCON, cabin_aircon_switched},
    {SV_AQUA_COOL_TEST_CYCLE_START, cabin_aqua_test_cycle},
    {SV_AQUA_COOL_TEST_MODE, cabin_aqua_test_mode},
    {SV_AQUA_SINGLE_SPRAY_CYCLE, cabin_aqua_single_spray},
    {SV_AQUA_COOL_INIT_START, cabin_aqua_init},
    {SV_AQUA_COOL_HISTORY_RESET, cabin_aqua_reset},
    {SV_AROMA_TEST_CYCLE_START, cabin_aroma_test_cycle},
    {SV_AROMA_HISTORY_RESET, cabin_aroma_reset},
    {SV_DEKO_COLOR, cabin_deko_color},
    {SV_DYNLIGHT_SHOW, [](SimCabin *cabin) { cabin_keep_in_range(cabin, SV_DYNLIGHT_SHOW, 1, 8); }},
    {SV_BACKLIGHT_OUT, [](SimCabin *cabin) { cabin_keep_in_range(cabin, SV_BACKLIGHT_OUT, 0, 100); }},
    {SV_BACKLIGHT_IN, [](SimCabin *cabin) { cabin_keep_in_range(cabin, SV_BACKLIGHT_IN, 0, 100); }},
    {SV_DALI_SEND, cabin_dali_send},
    {SV_DALI_INIT_TUBE_START, cabin_dali_init_start},
    {SV_DALI_INIT_TUBE_CANCEL, cabin_dali_init_cancel},
    {SV_DALI_INIT_MATCH_ADDRESS, cabin_dali_match},
    {SV_DALI_FW_CHANNEL, cabin_dali_firmware},
    {SV_WLAN_NETWORKS_REFRESH, cabin_wifi_scan},
    {SV_WLAN_ESSID, cabin_wifi_join},
    {SV_WLAN_PASSWORD, cabin_wifi_join},
    {SV_ETH_ENABLED, cabin_ethernet},
    {SV_MQTT_SERVER, cabin_mqtt_status},
    {SV_MQTT_PORT, cabin_mqtt_status},
    {SV_MQTT_USERNAME, cabin_mqtt_status},
    {SV_MQTT_PASSWORD, cabin_mqtt_status},
    {SV_MQTT_TOPIC, cabin_mqtt_status},
    {SV_USB_UPDATE_INSTALL, cabin_usb_update},
    {SV_OTA_UPDATE_INSTALL, cabin_ota_update},
    {SV_OTA_UPDATE_CHECK, cabin_ota_check},
    {SV_SYSTEM_RESTART, cabin_system_restart},
    {SV_FACTORY_DEFAULTS_RESET, cabin_factory_reset},
    {SV_SERVICE_CODE_LEVEL1, cabin_service_code_level1},
    {SV_SERVICE_CODE_LEVEL2, cabin_service_code_level2},
    {SV_LOG_TO_USB_WRITE, cabin_log_to_usb},
    {SV_INNER_LAST_ACTIVITY, cabin_video_activity},
    {SV_OUTER_LAST_ACTIVITY, cabin_video_activity},
};

const uint16_t SECRET_IDS[] = {
    SV_SERVICE_CODE_VALIDATION, SV_SERVICE_CODE_LEVEL1, SV_SERVICE_CODE_LEVEL2, SV_XCODE,
    SV_HW_CHANGE_CODE,          SV_WLAN_PASSWORD,       SV_MQTT_PASSWORD,
};

// Runs every step that is due, in time order, until the cabin stops.
void run_steps(SimCabin *cabin)
{
    // The lock is held while a step is chosen and run, and is released only inside the waits.
    // Steps therefore run under cabin->mutex, as the behaviour functions expect.
    std::unique_lock<std::mutex> lock(cabin->mutex);
    while (!cabin->stopping) {
        auto next = cabin->steps.end();
        // A linear scan for the earliest due time. On a tie, the first name in map order wins.
        for (auto it = cabin->steps.begin(); it != cabin->steps.end(); ++it)
            if (next == cabin->steps.end() || it->second.first < next->second.first)
                next = it;
        if (next == cabin->steps.end()) {
            // With nothing pending, it sleeps until cabin_schedule or sim_cabin_destroy notifies,
            // then rescans.
            cabin->wake.wait(lock);
            continue;
        }
        // A copy: the step may be replaced while the thread waits.
        auto due = next->second.first;
        if (std::chrono::steady_clock::now() < due) {
            // continue rescans rather than running next, because next may have been erased,
            // replaced or overtaken by an earlier step while the lock was released.
            cabin->wake.wait_until(lock, due);
            continue;
        }
        // Moved out and erased before it runs, so a step can schedule a new one under its own name
        // without that one being erased afterwards.
        std::function<void()> step = std::move(next->second.second);
        cabin->steps.erase(next);
        step();
    }
}

}  // namespace

SimCabin *sim_cabin_create(Sim *sim)
{
    SimCabin *cabin = new SimCabin;
    cabin->sim = sim;
    cabin->thread = std::thread(run_steps, cabin);
    return cabin;
}

void sim_cabin_destroy(SimCabin *cabin)
{
    if (!cabin)
        return;
    {
        std::lock_guard<std::mutex> lock(cabin->mutex);
        // Set under the mutex, so the thread cannot check stopping, miss this notify and then wait
        // for ever.
        cabin->stopping = true;
        cabin->wake.notify_all();
    }
    // Joined before the audio helper stops, so no step can run while it is torn down.
    cabin->thread.join();
    cabin_audio_stop(cabin);
    delete cabin;
}

void sim_cabin_react(Sim *sim, uint16_t id, uint32_t origin)
{
    SimCabin *cabin = sim->cabin;
    // Reactions run with cabin->mutex held, so they never interleave with a running step.
    std::lock_guard<std::mutex> lock(cabin->mutex);
    for (const CabinReaction &reaction : CABIN_REACTIONS)
        if (reaction.trigger == id)
            reaction.run(cabin);
    // Called for every id, not only for the table's triggers.
    cabin_video_playlist_command(cabin, id);
    // The helper's own writes report what it does; they command nothing.
    if (origin == ORIGIN_USER)
        cabin_audio_react(cabin, id);
}

bool sim_secret_id(uint16_t id)
{
    // A linear scan of the seven ids.
    for (uint16_t secret : SECRET_IDS)
        if (secret == id)
            return true;
    return false;
}

void cabin_schedule(SimCabin *cabin, const std::string &name, int delay_ms, std::function<void()> step)
{
    // Assigning by name replaces a pending step of that name. For example, scheduling "scan" at
    // 2000 ms while one is due in 500 ms leaves only the new one, due in 2000 ms.
    cabin->steps[name] = {std::chrono::steady_clock::now() + std::chrono::milliseconds(delay_ms), std::move(step)};
    // Wakes the thread so it rescans; otherwise a thread waiting for a later time, or for nothing,
    // would miss an earlier step.
    cabin->wake.notify_all();
}

void cabin_cancel(SimCabin *cabin, const std::string &name)
{
    // Erasing an unknown name does nothing. The thread needs no wake-up: when it wakes, it finds
    // the step gone and rescans.
    cabin->steps.erase(name);
}

uint32_t cabin_int(SimCabin *cabin, uint16_t id)
{
    uint32_t value = 0;
    // The read's result is ignored, so the caller gets the initial value whenever the read fails.
    sim_get_int(cabin->sim, id, &value);
    return value;
}

bool cabin_bool(SimCabin *cabin, uint16_t id)
{
    bool value = false;
    sim_get_bool(cabin->sim, id, &value);
    return value;
}

float cabin_float(SimCabin *cabin, uint16_t id)
{
    float value = 0;
    sim_get_float(cabin->sim, id, &value);
    return value;
}

std::string cabin_text(SimCabin *cabin, uint16_t id)
{
    std::string value;
    sim_get_string(cabin->sim, id, &value);
    return value;
}

int64_t cabin_now()
{
    // Wall-clock seconds, unlike the steady clock of the steps, so the value moves when the system
    // time is set.
    return (int64_t)time(nullptr);
}
