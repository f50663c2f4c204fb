// The tanning area's handlers against their reads and writes.
#include "handlertabletest.h"
#include "operatinghourseventhandler.h"
#include "statusmenueventhandler.h"
#include "tanningeventhandler.h"

// Each handlerCase lists two tables for one handler. The first holds refresh cases: the state ids,
// the text expected when the read fails, the signals expected otherwise, and an optional
// ENDS_PASS. The second holds write cases: a script run against h, the command and id it must
// send, the sent value, the origin and the failure text. Values are converted before sending: 5
// tube hours go out as 5 × 3600 = 18000, STATUS_FAILURE as "2", 'yes' as "2", and booleans as "1"
// or "0". 4000000000, above the signed 32-bit range, must reach the write unchanged.
CABIN_HANDLER_TABLE_TEST({
    handlerCase<StatusMenuEventHandler>(
        {
            {{10}, "Failed to get aqua level", {"aquaLevelLowChanged"}},
            {{161}, "Failed to get tube operation time", {"tubeHoursChanged"}},
            {{162}, "Failed to get face tube operation time", {"faceHoursChanged"}},
            {{164}, "Failed to get air filter operation time", {"filterLevelChanged"}},
            {{163}, "Failed to get shoulder tubes operation time", {"shoulderHoursChanged"}},
            // The records follow only a count above 0, none in the stand-in.
            {{397}, "Failed to get syslog count", {"syslogCountChanged", "syslogJsonsChanged"}},
            {{401}, "Failed to get user log count", {"userlogCountChanged", "userlogJsonsChanged"}},
        },
        {
            {"h.refreshSyslog()", IPC_CMD_TRIGGER_ACTION, 396, "", ORIGIN_USER, "Failed to refresh syslog messages"},
            {"h.refreshUserlog()", IPC_CMD_TRIGGER_ACTION, 400, "", ORIGIN_USER,
             "Failed to refresh userlog messages"},
        }),
    handlerCase<TanningEventHandler>(
        {
            {{49}, "Failed to get tanning state info", {"tanningChanged"}},
            {{70}, "Failed to get pre post tanning", {"prePostTanningChanged"}},
            {{72}, "Failed to get post tanning", {"postTanningChanged"}},
            {{55}, "Failed to get max tanning time", {"maxTanningTimeChanged"}},
            {{56}, "Failed to get sensor tanning time", {"sensorTanningTimeChanged"}},
            {{73}, "Failed to get tube uvlevel", {"tubeUvLevelChanged"}},
            {{77}, "Failed to get ft uvlevel", {"ftUvLevelChanged"}},
            {{315}, "Failed to get pill sensor flag", {}, ENDS_PASS},
            {{318}, "Failed to get pill glimora flag", {}, ENDS_PASS},
            {{312}, "Failed to get pill outdisplay flag", {}, ENDS_PASS},
            {{466}, "Failed to get sensor status", {"sensorStatusChanged"}},
            {{467}, "Failed to get sensor request", {"sensorRequestChanged"}},
            {{472}, "Failed to get sensor measure remaining time", {"sensorMeasureRemainingChanged"}, ENDS_PASS},
            {{469}, "Failed to get sensor HSI validate", {"sensorHSIValidateChanged"}},
            {{470}, "Failed to get sensor demo mode", {"sensorDemoModeChanged"}},
            {{474}, "Failed to get sensor checkstatus result", {"sensorCheckStatusResultChanged"}},
            {{475}, "Failed to get sensor checkstatus timestamp", {"sensorCheckTsChanged"}},
            {{459}, "Failed to get sensor show rgb", {"sensorShowRGBChanged"}},
            {{460}, "Failed to get sensor r", {"sensorDebugRChanged"}},
            {{461}, "Failed to get sensor g", {"sensorDebugGChanged"}},
            {{462}, "Failed to get sensor b", {"sensorDebugBChanged"}},
            {{465}, "Failed to get sensor ts", {"sensorDebugTsChanged"}},
            {{458}, "Failed to get sensor serial", {"sensorDebugSerialChanged"}},
            {{457}, "Failed to get sensor count", {"sensorDebugCountChanged"}},
            {{52}, "Failed to get tanning elapsed time", {"elapsedMinChanged", "elapsedSecChanged"}, ENDS_PASS},
            // 154 to 157 follow only while an item is pending, none here.
            {{153}, "Failed to get error state"},
        },
        {
            {"h.maxTanningTime = 25", IPC_CMD_SET_INT, 55, "25", ORIGIN_USER, "Failed to set max tanning time"},
            {"h.sensorTanningTime = 12", IPC_CMD_SET_INT, 56, "12", ORIGIN_USER, "Failed to set sensor tanning time"},
            {"h.tubeUvLevel = 7", IPC_CMD_SET_INT, 73, "7", ORIGIN_USER, "Failed to set tube uvlevel"},
            {"h.ftUvLevel = 4000000000", IPC_CMD_SET_INT, 77, "4000000000", ORIGIN_USER, "Failed to set ft uvlevel"},
            {"h.sensorStatus = h.STATUS_FAILURE", IPC_CMD_SET_INT, 466, "2", ORIGIN_USER,
             "Failed to set sensor status"},
            {"h.sensorRequest = true", IPC_CMD_SET_BOOL, 467, "1", ORIGIN_USER, "Failed to set sensor request"},
            {"h.sensorHSIValidate = true", IPC_CMD_SET_BOOL, 469, "1", ORIGIN_USER,
             "Failed to set sensor hsi validate"},
            {"h.sensorDemoMode = false", IPC_CMD_SET_BOOL, 470, "0", ORIGIN_USER, "Failed to set sensor demo mode"},
            {"h.sensorShowRGB = true", IPC_CMD_SET_BOOL, 459, "1", ORIGIN_USER, "Failed to set sensor show rgb"},
            {"h.sensorCheckStatus()", IPC_CMD_TRIGGER_ACTION, 473, "", ORIGIN_USER,
             "Failed to request sensor check status action"},
            {"h.sensorCalibrate()", IPC_CMD_TRIGGER_ACTION, 476, "", ORIGIN_USER,
             "Failed to request sensor calibration"},
            {"h.sensorResetMeasurement()", IPC_CMD_TRIGGER_ACTION, 479, "", ORIGIN_USER,
             "Failed to reset sensor values"},
            {"h.errorFeedback = 'yes'", IPC_CMD_SET_INT, 158, "2", ORIGIN_USER, "Failed to set error feedback"},
        }),
    handlerCase<OperatingHoursEventHandler>(
        {
            {{160}, "Failed to get total hours", {"totalHoursChanged"}},
            {{161}, "Failed to get tube hours", {"tubeHoursChanged"}},
            {{162}, "Failed to get face tube hours", {"faceTubeHoursChanged"}},
            {{165}, "Failed to get tanning count", {"tanningCountChanged"}},
        },
        {
            {"h.tubeHours = 5", IPC_CMD_SET_LONG, 161, "18000", ORIGIN_USER, "Failed to set tube usage time"},
            {"h.faceTubeHours = 0", IPC_CMD_SET_LONG, 162, "0", ORIGIN_USER, "Failed to set face tube usage time"},
        }),
})
