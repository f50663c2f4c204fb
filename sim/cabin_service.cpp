// The service commands: software updates from a USB stick or a download
// with their progress in the error protocol's info notice, restart and
// factory reset (centrald drops every connection and comes back), new service
// codes, and the messages written to the stick.
#include "cabin.h"

namespace {

const char UPDATE_STEP[] = "service-update";
const char RESTART_STEP[] = "service-restart";
constexpr uint32_t TYPE_INFO = 1;
constexpr uint32_t USER_BLOCK = 1;
constexpr int UPDATE_PERCENT_STEP = 25;

void log_system(SimCabin *cabin, const std::string &text)
{
    CabinLogRecord record;
    record.level = 1;
    record.time = cabin_now();
    record.text = text;
    cabin_log_add(cabin, CABIN_LOG_SYSTEM, record);
}

// A restart as the clients see it; the values stay.
void restart(SimCabin *cabin)
{
    cabin_schedule(cabin, RESTART_STEP, cabin->timing.restart_ms, [cabin] { sim_drop_connections(cabin->sim); });
}

// One progress step of installing `version` offered in `offer`: the notice
// counts up, then the cabin runs the new version and restarts.
void update_step(SimCabin *cabin, uint16_t offer, const std::string &version, int percent)
{
    if (percent <= 100) {
        cabin_error_raise(cabin, TYPE_INFO, USER_BLOCK, "Software Update",
                          "Installation " + version + ": " + std::to_string(percent) + " %");
        cabin_schedule(cabin, UPDATE_STEP, cabin->timing.update_ms, [cabin, offer, version, percent] {
            update_step(cabin, offer, version, percent + UPDATE_PERCENT_STEP);
        });
        return;
    }
    // The new version last: a reader that sees it finds the notice and the
    // offer gone.
    cabin_error_clear(cabin);
    sim_set_string(cabin->sim, offer, "");
    sim_set_long(cabin->sim, SV_SOFTWARE_BUILD_TS, (uint64_t)cabin_now());
    sim_set_string(cabin->sim, SV_SOFTWARE_VERSION, version);
    log_system(cabin, "Software " + version + " installiert");
    restart(cabin);
}

void install(SimCabin *cabin, uint16_t offer)
{
    std::string version = cabin_text(cabin, offer);
    if (version.empty())
        return;
    update_step(cabin, offer, version, 0);
}

// The new code of a level replaces the old one in the login.
void change_code(SimCabin *cabin, uint16_t id, uint8_t level)
{
    std::string code = cabin_text(cabin, id);
    if (code.empty())
        return;
    Sim *sim = cabin->sim;
    {
        std::lock_guard<std::mutex> lock(sim->mutex);
        for (auto it = sim->auth_codes.begin(); it != sim->auth_codes.end();)
            it = it->second == level ? sim->auth_codes.erase(it) : std::next(it);
        sim->auth_codes[code] = level;
    }
    log_system(cabin, "Service-Code Level " + std::to_string(level) + " geändert");
}

}  // namespace

void cabin_usb_update(SimCabin *cabin)
{
    install(cabin, SV_USB_SOFTWARE_VERSION);
}

void cabin_ota_update(SimCabin *cabin)
{
    install(cabin, SV_OTA_SOFTWARE_VERSION);
}

// The download server offers what the configuration set; the check announces it.
void cabin_ota_check(SimCabin *cabin)
{
    cabin_schedule(cabin, "service-ota-check", cabin->timing.update_ms, [cabin] {
        sim_set_string(cabin->sim, SV_OTA_SOFTWARE_VERSION, cabin_text(cabin, SV_OTA_SOFTWARE_VERSION));
    });
}

void cabin_system_restart(SimCabin *cabin)
{
    log_system(cabin, "Neustart angefordert");
    restart(cabin);
}

void cabin_factory_reset(SimCabin *cabin)
{
    log_system(cabin, "Werkseinstellungen wiederhergestellt");
    restart(cabin);
}

void cabin_service_code_level1(SimCabin *cabin)
{
    change_code(cabin, SV_SERVICE_CODE_LEVEL1, 1);
}

void cabin_service_code_level2(SimCabin *cabin)
{
    change_code(cabin, SV_SERVICE_CODE_LEVEL2, 2);
}

void cabin_log_to_usb(SimCabin *cabin)
{
    log_system(cabin, "Meldungen auf USB-Stick geschrieben");
}
