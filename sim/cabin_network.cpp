// Wi-Fi scan and join, ethernet, and the MQTT status that follows the
// broker settings.
#include <algorithm>
#include <cstring>

#include "cabin.h"

namespace {

constexpr size_t WIFI_RECORD_SIZE = 88;
constexpr size_t WIFI_NAME_SIZE = 80;
constexpr size_t WIFI_SIGNAL_OFFSET = 80;
constexpr size_t WIFI_SECURITY_OFFSET = 84;
constexpr uint32_t ETHERNET_FLAG = 2;
constexpr uint32_t WIFI_FLAG = 4;
constexpr uint32_t CONNECTED = 1;
constexpr uint32_t NOT_CONNECTED = 0;
enum MqttStatus : uint32_t { MQTT_NOT_CONFIGURED = 1, MQTT_ERROR = 2, MQTT_CONNECTED = 3 };

std::vector<uint8_t> network_records(const std::vector<CabinNetwork> &networks)
{
    std::vector<uint8_t> bytes(networks.size() * WIFI_RECORD_SIZE, 0);
    for (size_t i = 0; i < networks.size(); i++) {
        uint8_t *record = &bytes[i * WIFI_RECORD_SIZE];
        const CabinNetwork &network = networks[i];
        memcpy(record, network.essid.data(), std::min(network.essid.size(), WIFI_NAME_SIZE));
        record[WIFI_SIGNAL_OFFSET] = network.signal;
        for (size_t b = 0; b < 4; b++)
            record[WIFI_SECURITY_OFFSET + b] = (uint8_t)((uint32_t)network.security >> (8 * b));
    }
    return bytes;
}

bool joins(SimCabin *cabin)
{
    if (!(cabin_int(cabin, SV_PILL_CONNECTIVITY) & WIFI_FLAG))
        return false;
    std::string essid = cabin_text(cabin, SV_WLAN_ESSID);
    for (const CabinNetwork &network : cabin->networks)
        if (!essid.empty() && network.essid == essid)
            return network.security == 0 || network.passphrase == cabin_text(cabin, SV_WLAN_PASSWORD);
    return false;
}

}  // namespace

void cabin_wifi_scan(SimCabin *cabin)
{
    cabin_schedule(cabin, "wifi-scan", cabin->timing.scan_ms, [cabin] {
        bool fitted = cabin_int(cabin, SV_PILL_CONNECTIVITY) & WIFI_FLAG;
        sim_set_buffer(cabin->sim, SV_WLAN_NETWORKS, network_records(fitted ? cabin->networks : std::vector<CabinNetwork>()));
    });
}

// The display writes the name and then the pass phrase; the join is tried
// once both have settled.
void cabin_wifi_join(SimCabin *cabin)
{
    cabin_schedule(cabin, "wifi-join", cabin->timing.join_ms,
                   [cabin] { sim_set_int(cabin->sim, SV_WIFI_CONNECTION_STATE, joins(cabin) ? CONNECTED : NOT_CONNECTED); });
}

void cabin_ethernet(SimCabin *cabin)
{
    bool up = cabin_bool(cabin, SV_ETH_ENABLED) && (cabin_int(cabin, SV_PILL_CONNECTIVITY) & ETHERNET_FLAG);
    sim_set_int(cabin->sim, SV_ETH_CONNECTION_STATE, up ? CONNECTED : NOT_CONNECTED);
}

// Without host, port or topic there is nothing to connect to; a user name
// without its password is refused by the broker.
void cabin_mqtt_status(SimCabin *cabin)
{
    uint32_t status = MQTT_CONNECTED;
    if (cabin_text(cabin, SV_MQTT_SERVER).empty() || cabin_int(cabin, SV_MQTT_PORT) == 0 ||
        cabin_text(cabin, SV_MQTT_TOPIC).empty())
        status = MQTT_NOT_CONFIGURED;
    else if (!cabin_text(cabin, SV_MQTT_USERNAME).empty() && cabin_text(cabin, SV_MQTT_PASSWORD).empty())
        status = MQTT_ERROR;
    sim_set_int(cabin->sim, SV_MQTT_STATUS, status);
}
