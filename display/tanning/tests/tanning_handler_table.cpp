// The tanning area's handlers against their tables and writes.
#include "handlertabletest.h"
#include "operatinghourseventhandler.h"
#include "statusmenueventhandler.h"
#include "tanningeventhandler.h"

CABIN_HANDLER_TABLE_TEST({
    handlerCase<StatusMenuEventHandler>({
        {"h.refreshSyslog()", IPC_CMD_TRIGGER_ACTION, SV_SYSLOG_REFRESH, "", ORIGIN_USER,
         "Failed to refresh syslog messages"},
        {"h.refreshUserlog()", IPC_CMD_TRIGGER_ACTION, SV_USERLOG_REFRESH, "", ORIGIN_USER,
         "Failed to refresh userlog messages"},
    }),
    handlerCase<TanningEventHandler>({
        {"h.maxTanningTime = 25", IPC_CMD_SET_INT, SV_MAX_TANNING_TIME, "25", ORIGIN_USER,
         "Failed to set max tanning time"},
        {"h.sensorTanningTime = 12", IPC_CMD_SET_INT, SV_SENSOR_TANNING_TIME, "12", ORIGIN_USER,
         "Failed to set sensor tanning time"},
        {"h.tubeUvLevel = 7", IPC_CMD_SET_INT, SV_TUBE_UV_LEVEL, "7", ORIGIN_USER, "Failed to set tube uvlevel"},
        {"h.ftUvLevel = 4000000000", IPC_CMD_SET_INT, SV_FT_UV_LEVEL, "4000000000", ORIGIN_USER,
         "Failed to set ft uvlevel"},
        {"h.sensorStatus = h.STATUS_FAILURE", IPC_CMD_SET_INT, SV_SENSOR_STATUS, "2", ORIGIN_USER,
         "Failed to set sensor status"},
        {"h.sensorRequest = true", IPC_CMD_SET_BOOL, SV_SENSOR_REQUEST, "1", ORIGIN_USER,
         "Failed to set sensor request"},
        {"h.sensorHSIValidate = true", IPC_CMD_SET_BOOL, SV_SENSOR_HSI_VALIDATE, "1", ORIGIN_USER,
         "Failed to set sensor hsi validate"},
        {"h.sensorDemoMode = false", IPC_CMD_SET_BOOL, SV_SENSOR_DEMO_MODE, "0", ORIGIN_USER,
         "Failed to set sensor demo mode"},
        {"h.sensorShowRGB = true", IPC_CMD_SET_BOOL, SV_SENSOR_SHOW_RGB, "1", ORIGIN_USER,
         "Failed to set sensor show rgb"},
        {"h.sensorCheckStatus()", IPC_CMD_TRIGGER_ACTION, SV_SENSOR_CHECK_STATUS, "", ORIGIN_USER,
         "Failed to request sensor check status action"},
        {"h.sensorCalibrate()", IPC_CMD_TRIGGER_ACTION, SV_SENSOR_CALIBRATE, "", ORIGIN_USER,
         "Failed to request sensor calibration"},
        {"h.sensorResetMeasurement()", IPC_CMD_TRIGGER_ACTION, SV_SENSOR_RESET_MEASUREMENT, "", ORIGIN_USER,
         "Failed to reset sensor values"},
        {"h.errorFeedback = 'yes'", IPC_CMD_SET_INT, SV_ERROR_FEEDBACK, "2", ORIGIN_USER,
         "Failed to set error feedback"},
    }),
    handlerCase<OperatingHoursEventHandler>({
        {"h.tubeHours = 5", IPC_CMD_SET_LONG, SV_TUBE_OPERATING_TIME, "18000", ORIGIN_USER,
         "Failed to set tube usage time"},
        {"h.faceTubeHours = 0", IPC_CMD_SET_LONG, SV_FACE_TUBE_OPERATING_TIME, "0", ORIGIN_USER,
         "Failed to set face tube usage time"},
    }),
})
