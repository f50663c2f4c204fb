// The settings handlers against their tables and writes. The date and time
// adjustments re-read everything after their request and have a test of
// their own; secrets show as *** in the stand-in's journal.
#include "datetimeeventhandler.h"
#include "handlertabletest.h"
#include "mqtteventhandler.h"
#include "wlanmenueventhandler.h"

CABIN_HANDLER_TABLE_TEST({
    handlerCase<DateTimeEventHandler>({
        {"h.timezone = 'Europe/Berlin'", IPC_CMD_SET_STRING, SV_TIMEZONE, "Europe/Berlin", ORIGIN_USER,
         "Failed to set timezone"},
        {"h.ntp = true", IPC_CMD_SET_BOOL, SV_NTP, "1", ORIGIN_USER, "Failed to set ntp configuration"},
        {"h.dateFormat12Hour = false", IPC_CMD_SET_BOOL, SV_DATE_FORMAT_12HOUR, "0", ORIGIN_USER,
         "Failed to set 12 hour dateformat"},
    }),
    handlerCase<WlanMenuEventHandler>({
        {"h.wlanEssid = 'Studio'", IPC_CMD_SET_STRING, SV_WLAN_ESSID, "Studio", ORIGIN_USER,
         "Failed to set wlan essid"},
        {"h.wlanPassword = ['sonnen', 'schein'].join('')", IPC_CMD_SET_STRING, SV_WLAN_PASSWORD, "***", ORIGIN_USER,
         "Failed to set wlan password"},
        {"h.ethEnabled = true", IPC_CMD_SET_BOOL, SV_ETH_ENABLED, "1", ORIGIN_USER, "Failed to enable ethernet"},
        {"h.ethEnabled = false", IPC_CMD_SET_BOOL, SV_ETH_ENABLED, "0", ORIGIN_USER, "Failed to enable ethernet"},
        {"h.refreshNetworks()", IPC_CMD_TRIGGER_ACTION, SV_WLAN_NETWORKS_REFRESH, "", ORIGIN_USER,
         "Failed to start wifi network list refresh"},
    }),
    handlerCase<MQTTEventHandler>({
        {"h.server = 'broker.local'", IPC_CMD_SET_STRING, SV_MQTT_SERVER, "broker.local", ORIGIN_USER,
         "Failed to set mqtt server"},
        {"h.port = parseInt('0042')", IPC_CMD_SET_INT, SV_MQTT_PORT, "42", ORIGIN_USER, "Failed to set mqtt port"},
        {"h.username = 'kabine'", IPC_CMD_SET_STRING, SV_MQTT_USERNAME, "kabine", ORIGIN_USER,
         "Failed to set mqtt username"},
        {"h.password = ['broker', 'geheim'].join('')", IPC_CMD_SET_STRING, SV_MQTT_PASSWORD, "***", ORIGIN_USER,
         "Failed to set mqtt password"},
        {"h.topic = 'cabin/7'", IPC_CMD_SET_STRING, SV_MQTT_TOPIC, "cabin/7", ORIGIN_USER, "Failed to set mqtt topic"},
    }),
})
