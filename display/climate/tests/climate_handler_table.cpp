// The climate handlers against their tables and writes.
#include "aireventhandler.h"
#include "airconeventhandler.h"
#include "aquaeventhandler.h"
#include "aromaeventhandler.h"
#include "handlertabletest.h"

CABIN_HANDLER_TABLE_TEST({
    handlerCase<AirconEventHandler>({
        {"h.aircon = true", IPC_CMD_SET_BOOL, SV_AIRCON, "1", ORIGIN_USER, "Failed to set air conditioning state"},
        {"h.selectable = false", IPC_CMD_SET_BOOL, SV_AIRCON_SELECTABLE, "0", ORIGIN_USER,
         "Failed to set airconditioning selectable flag"},
    }),
    handlerCase<AirEventHandler>({
        {"h.allLevel = 7", IPC_CMD_SET_INT, SV_FAN_ALL_LEVEL, "7", ORIGIN_USER, "Failed to set all fan level"},
        {"h.faceLevel = 11", IPC_CMD_SET_INT, SV_FAN_FACE_LEVEL, "11", ORIGIN_USER, "Failed to set face fan level"},
        {"h.bodyLevel = 3", IPC_CMD_SET_INT, SV_FAN_BODY_LEVEL, "3", ORIGIN_USER, "Failed to set body fan level"},
        // A minus pressed at 0 goes out as the unsigned form of -1.
        {"h.feetLevel = -1", IPC_CMD_SET_INT, SV_FAN_FEET_LEVEL, "4294967295", ORIGIN_USER,
         "Failed to set feet fan level"},
        {"h.faceLevelPresel = 4", IPC_CMD_SET_INT, SV_FAN_FACE_LEVEL_PRESEL, "4", ORIGIN_USER,
         "Failed to set face fan level preselection"},
        {"h.bodyLevelPresel = 5", IPC_CMD_SET_INT, SV_FAN_BODY_LEVEL_PRESEL, "5", ORIGIN_USER,
         "Failed to set body fan level preselection"},
        {"h.feetLevelPresel = 6", IPC_CMD_SET_INT, SV_FAN_FEET_LEVEL_PRESEL, "6", ORIGIN_USER,
         "Failed to set feet fan level preselection"},
    }),
    handlerCase<AquaEventHandler>({
        {"h.aquaCool = 3", IPC_CMD_SET_INT, SV_AQUA_COOL, "3", ORIGIN_USER, "Failed to set aqua cool state"},
        {"h.selectable = true", IPC_CMD_SET_BOOL, SV_AQUA_COOL_SELECTABLE, "1", ORIGIN_USER,
         "Failed to set aqua cool selectable"},
        {"h.cycleTime = 120", IPC_CMD_SET_FLOAT, SV_AQUA_AROMA_CYCLE_TIME, "120", ORIGIN_USER,
         "Failed to set aqua cool cycle time"},
        {"h.testMode = true", IPC_CMD_SET_BOOL, SV_AQUA_COOL_TEST_MODE, "1", ORIGIN_USER,
         "Failed to set aqua cool test mode"},
        {"h.singleSprayCycle = true", IPC_CMD_SET_BOOL, SV_AQUA_SINGLE_SPRAY_CYCLE, "1", ORIGIN_USER,
         "Failed to start aquacool single spray cycle"},
        {"h.startTestCycle()", IPC_CMD_TRIGGER_ACTION, SV_AQUA_COOL_TEST_CYCLE_START, "", ORIGIN_USER,
         "Failed to start aquacool single test cycle"},
        {"h.startInitProcess()", IPC_CMD_TRIGGER_ACTION, SV_AQUA_COOL_INIT_START, "", ORIGIN_USER,
         "Failed to start aquacool init process"},
        {"h.resetHistory()", IPC_CMD_TRIGGER_ACTION, SV_AQUA_COOL_HISTORY_RESET, "", ORIGIN_USER,
         "Failed to reset aquacool history"},
    }),
    handlerCase<AromaEventHandler>({
        {"h.aroma = true", IPC_CMD_SET_BOOL, SV_AROMA, "1", ORIGIN_USER, "Failed to set aroma state"},
        {"h.selectable = true", IPC_CMD_SET_BOOL, SV_AROMA_SELECTABLE, "1", ORIGIN_USER,
         "Failed to set aroma selectable"},
        {"h.cycleTime = -30", IPC_CMD_SET_FLOAT, SV_AQUA_AROMA_CYCLE_TIME, "-30", ORIGIN_USER,
         "Failed to set aqua cool & aroma cycle time"},
        {"h.cabinAroma = true", IPC_CMD_SET_BOOL, SV_CABIN_AROMA, "1", ORIGIN_USER, "Failed to set cabin aroma state"},
        {"h.cabinAromaCycles = 4", IPC_CMD_SET_INT, SV_CABIN_AROMA_CYCLES, "4", ORIGIN_USER,
         "Failed to set cabin aroma cycles per hour"},
        {"h.aromaDuration = 1.5", IPC_CMD_SET_FLOAT, SV_AROMA_DURATION, "1.5", ORIGIN_USER,
         "Failed to set aroma duration"},
        {"h.cabinSchedule = '8:0#17:30#31,9:15#10:0#96'", IPC_CMD_SET_STRING, SV_CABIN_AROMA_SCHEDULE,
         "8:0#17:30#31,9:15#10:0#96", ORIGIN_USER, "Failed to set aroma cabin schedule"},
        {"h.resetHistory()", IPC_CMD_TRIGGER_ACTION, SV_AROMA_HISTORY_RESET, "", ORIGIN_USER,
         "Failed to reset aroma history"},
        {"h.startTestCycle()", IPC_CMD_TRIGGER_ACTION, SV_AROMA_TEST_CYCLE_START, "", ORIGIN_USER,
         "Failed to start aroma test cycle"},
    }),
})
