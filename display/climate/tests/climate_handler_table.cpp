// The climate handlers against their reads and writes.
#include "aireventhandler.h"
#include "airconeventhandler.h"
#include "aquaeventhandler.h"
#include "aromaeventhandler.h"
#include "handlertabletest.h"

// Each handlerCase gives a handler's reads, as stateval ids with a failure message and the signals
// expected, and its writes, as an expression with the command, id, value text and origin that
// should go out. Bools go out as "1" and "0". Id 104 appears under both the aqua and the aroma
// handler, each expecting cycleTimeChanged. The float -30 is sent as "-30", and the schedule text
// is sent exactly as given.
CABIN_HANDLER_TABLE_TEST({
    handlerCase<AirconEventHandler>(
        {
            {{132}, "Failed to get air conditioning state", {"airconChanged"}},
            {{134}, "Failed to get airconditioning selectable", {"selectableChanged"}},
            {{13}, "Failed to get condensate water level", {"condensateLevelChanged"}},
            {{308}, "Failed to get airconditioning available", {"availableChanged"}},
        },
        {
            {"h.aircon = true", IPC_CMD_SET_BOOL, 132, "1", ORIGIN_USER, "Failed to set air conditioning state"},
            {"h.selectable = false", IPC_CMD_SET_BOOL, 134, "0", ORIGIN_USER,
             "Failed to set airconditioning selectable flag"},
        }),
    handlerCase<AirEventHandler>(
        {
            {{136}, "Failed to get all fan level", {"allLevelChanged"}},
            {{138}, "Failed to get face fan level", {"faceLevelChanged"}},
            {{141}, "Failed to get body fan level", {"bodyLevelChanged"}},
            {{144}, "Failed to get feet fan level", {"feetLevelChanged"}},
            {{139}, "Failed to get face fan level preselection", {"faceLevelPreselChanged"}},
            {{142}, "Failed to get body fan level preselection", {"bodyLevelPreselChanged"}},
            {{145}, "Failed to get feet fan level preselection", {"feetLevelPreselChanged"}},
            {{314}, "Failed to get fan configuration", {"availableChanged"}},
            {{149}, "Failed to get fan flags", {"fanFlagsChanged"}},
        },
        {
            {"h.allLevel = 7", IPC_CMD_SET_INT, 136, "7", ORIGIN_USER, "Failed to set all fan level"},
            {"h.faceLevel = 11", IPC_CMD_SET_INT, 138, "11", ORIGIN_USER, "Failed to set face fan level"},
            {"h.bodyLevel = 3", IPC_CMD_SET_INT, 141, "3", ORIGIN_USER, "Failed to set body fan level"},
            // A minus pressed at 0 goes out as the unsigned form of -1.
            {"h.feetLevel = -1", IPC_CMD_SET_INT, 144, "4294967295", ORIGIN_USER,
             "Failed to set feet fan level"},
            {"h.faceLevelPresel = 4", IPC_CMD_SET_INT, 139, "4", ORIGIN_USER,
             "Failed to set face fan level preselection"},
            {"h.bodyLevelPresel = 5", IPC_CMD_SET_INT, 142, "5", ORIGIN_USER,
             "Failed to set body fan level preselection"},
            {"h.feetLevelPresel = 6", IPC_CMD_SET_INT, 145, "6", ORIGIN_USER,
             "Failed to set feet fan level preselection"},
        }),
    handlerCase<AquaEventHandler>(
        {
            {{124}, "Failed to get aqua cool selectable setting", {"selectableChanged"}},
            {{118}, "Failed to get aqua cool state", {"aquaCoolChanged"}},
            {{104}, "Failed to get aqua cool cycle time", {"cycleTimeChanged"}},
            {{126}, "Failed to get aqua cool percent left", {"percentLeftChanged"}},
            {{121}, "Failed to get aqua cool test mode setting", {"testModeChanged"}},
            {{309}, "Failed to get aqua cool available", {"availableChanged"}},
            {{10}, "Failed to get aqua level ok/low switch state", {"aquaLevelOkChanged"}},
            {{131}, "Failed to get aqua single spray cycle active", {"singleSprayCycleChanged"}},
        },
        {
            {"h.aquaCool = 3", IPC_CMD_SET_INT, 118, "3", ORIGIN_USER, "Failed to set aqua cool state"},
            {"h.selectable = true", IPC_CMD_SET_BOOL, 124, "1", ORIGIN_USER,
             "Failed to set aqua cool selectable"},
            {"h.cycleTime = 120", IPC_CMD_SET_FLOAT, 104, "120", ORIGIN_USER,
             "Failed to set aqua cool cycle time"},
            {"h.testMode = true", IPC_CMD_SET_BOOL, 121, "1", ORIGIN_USER,
             "Failed to set aqua cool test mode"},
            {"h.singleSprayCycle = true", IPC_CMD_SET_BOOL, 131, "1", ORIGIN_USER,
             "Failed to start aquacool single spray cycle"},
            {"h.startTestCycle()", IPC_CMD_TRIGGER_ACTION, 123, "", ORIGIN_USER,
             "Failed to start aquacool single test cycle"},
            {"h.startInitProcess()", IPC_CMD_TRIGGER_ACTION, 122, "", ORIGIN_USER,
             "Failed to start aquacool init process"},
            {"h.resetHistory()", IPC_CMD_TRIGGER_ACTION, 130, "", ORIGIN_USER,
             "Failed to reset aquacool history"},
        }),
    handlerCase<AromaEventHandler>(
        {
            {{108}, "Failed to get aroma selectable setting", {"selectableChanged"}},
            {{103}, "Failed to get aroma state", {"aromaChanged"}},
            {{104}, "Failed to get aqua cool & aroma cycle time", {"cycleTimeChanged"}},
            {{102}, "Failed to get aroma percent left", {"percentLeftChanged"}},
            {{113}, "Failed to get cabin aroma selection", {"cabinAromaChanged"}},
            {{114}, "Failed to get cabin aroma cycles per hour", {"cabinAromaCyclesChanged"}},
            {{115}, "Failed to get aroma cabin schedule", {"cabinScheduleChanged"}},
            {{106}, "Failed to get aroma duration", {"aromaDurationChanged"}},
            {{310}, "Failed to get aroma available", {"availableChanged"}},
        },
        {
            {"h.aroma = true", IPC_CMD_SET_BOOL, 103, "1", ORIGIN_USER, "Failed to set aroma state"},
            {"h.selectable = true", IPC_CMD_SET_BOOL, 108, "1", ORIGIN_USER,
             "Failed to set aroma selectable"},
            {"h.cycleTime = -30", IPC_CMD_SET_FLOAT, 104, "-30", ORIGIN_USER,
             "Failed to set aqua cool & aroma cycle time"},
            {"h.cabinAroma = true", IPC_CMD_SET_BOOL, 113, "1", ORIGIN_USER, "Failed to set cabin aroma state"},
            {"h.cabinAromaCycles = 4", IPC_CMD_SET_INT, 114, "4", ORIGIN_USER,
             "Failed to set cabin aroma cycles per hour"},
            {"h.aromaDuration = 1.5", IPC_CMD_SET_FLOAT, 106, "1.5", ORIGIN_USER,
             "Failed to set aroma duration"},
            {"h.cabinSchedule = '8:0#17:30#31,9:15#10:0#96'", IPC_CMD_SET_STRING, 115,
             "8:0#17:30#31,9:15#10:0#96", ORIGIN_USER, "Failed to set aroma cabin schedule"},
            {"h.resetHistory()", IPC_CMD_TRIGGER_ACTION, 111, "", ORIGIN_USER,
             "Failed to reset aroma history"},
            {"h.startTestCycle()", IPC_CMD_TRIGGER_ACTION, 112, "", ORIGIN_USER,
             "Failed to start aroma test cycle"},
        }),
})
