// The settings handlers against their reads and writes. The date and time
// adjustments re-read everything after their request and have a test of
// their own; secrets show as *** in the stand-in's journal.
#include "datetimeeventhandler.h"
#include "handlertabletest.h"
#include "mqtteventhandler.h"
#include "wlanmenueventhandler.h"

// Each handlerCase first lists reads: the id, the text printed when that read fails, and the
// signals it sends. It then lists writes: a script run on h, with the command, id, value and
// origin the write must send and the text thrown when it fails. Values are compared as text, so
// booleans appear as "1" and "0" and parseInt('0042') as "42". Passwords are built in the script
// with join, yet the journal must show only ***. The Date/Time case also lists the clock signals
// that come alongside any read.
CABIN_HANDLER_TABLE_TEST({
    handlerCase<DateTimeEventHandler>(
        {
            {{357}, "Failed to get timezone", {"timezoneChanged"}},
            {{356}, "Failed to get ntp setting", {"ntpChanged"}},
            {{358}, "Failed to get 12 hour date format", {"dateFormat12HourChanged"}},
        },
        {
            {"h.timezone = 'Europe/Berlin'", IPC_CMD_SET_STRING, 357, "Europe/Berlin", ORIGIN_USER,
             "Failed to set timezone"},
            {"h.ntp = true", IPC_CMD_SET_BOOL, 356, "1", ORIGIN_USER, "Failed to set ntp configuration"},
            {"h.dateFormat12Hour = false", IPC_CMD_SET_BOOL, 358, "0", ORIGIN_USER,
             "Failed to set 12 hour dateformat"},
        },
        // The clock follows the system time on every refresh.
        {"dayChanged", "monthChanged", "yearChanged", "hourChanged", "hour12Changed", "minuteChanged",
         "secondChanged", "dowFirstDayChanged", "epochSecsChanged"}),
    handlerCase<WlanMenuEventHandler>(
        {
            {{404}, "Failed to get wifi networks", {"wlanNamesChanged", "wlanSignalsChanged", "wlanSecurityChanged"}},
            {{407}, "Failed to get wifi network state", {"wifiConnectionStateChanged"}},
            {{411}, "Failed to get ethernet network state", {"ethConnectionStateChanged"}},
            {{410}, "Failed to get ethernet enabled state", {"ethEnabledChanged"}},
            {{405}, "Failed to get wifi essid", {"wlanEssidChanged"}},
            {{317}, "Failed to get connectivity availibility", {"availableChanged"}},
        },
        {
            {"h.wlanEssid = 'Studio'", IPC_CMD_SET_STRING, 405, "Studio", ORIGIN_USER,
             "Failed to set wlan essid"},
            {"h.wlanPassword = ['sonnen', 'schein'].join('')", IPC_CMD_SET_STRING, 406, "***", ORIGIN_USER,
             "Failed to set wlan password"},
            {"h.ethEnabled = true", IPC_CMD_SET_BOOL, 410, "1", ORIGIN_USER, "Failed to enable ethernet"},
            {"h.ethEnabled = false", IPC_CMD_SET_BOOL, 410, "0", ORIGIN_USER, "Failed to enable ethernet"},
            {"h.refreshNetworks()", IPC_CMD_TRIGGER_ACTION, 408, "", ORIGIN_USER,
             "Failed to start wifi network list refresh"},
        }),
    handlerCase<MQTTEventHandler>(
        {
            {{449}, "Failed to get mqtt server", {"serverChanged"}},
            {{450}, "Failed to get mqtt port", {"portChanged"}},
            {{451}, "Failed to get mqtt username", {"usernameChanged"}},
            {{452}, "Failed to get mqtt password", {"passwordChanged"}},
            {{453}, "Failed to get mqtt topic", {"topicChanged"}},
            {{454}, "Failed to get mqtt status", {"statusChanged"}},
        },
        {
            {"h.server = 'broker.local'", IPC_CMD_SET_STRING, 449, "broker.local", ORIGIN_USER,
             "Failed to set mqtt server"},
            {"h.port = parseInt('0042')", IPC_CMD_SET_INT, 450, "42", ORIGIN_USER, "Failed to set mqtt port"},
            {"h.username = 'kabine'", IPC_CMD_SET_STRING, 451, "kabine", ORIGIN_USER,
             "Failed to set mqtt username"},
            {"h.password = ['broker', 'geheim'].join('')", IPC_CMD_SET_STRING, 452, "***", ORIGIN_USER,
             "Failed to set mqtt password"},
            {"h.topic = 'cabin/7'", IPC_CMD_SET_STRING, 453, "cabin/7", ORIGIN_USER, "Failed to set mqtt topic"},
        }),
})
