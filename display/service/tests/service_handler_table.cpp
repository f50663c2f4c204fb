// The service handler against its table and writes.
#include "handlertabletest.h"
#include "serviceeventhandler.h"

// Runs ServiceEventHandler against a table of calls, one row per call. Each row gives the call as
// an expression on h, then the IPC command and value id it must send, the value as the request is
// expected to carry it, the origin, and the failure text tied to that request. Booleans are
// expected as "1" or "0", and every string write as "***" whatever code the expression passes. The
// actions of IPC_CMD_TRIGGER_ACTION carry an empty value. Every row sends with ORIGIN_USER, and
// the two service-code changes share one failure text.
CABIN_HANDLER_TABLE_TEST({
    handlerCase<ServiceEventHandler>({
        {"h.serviceMode = true", IPC_CMD_SET_BOOL, SV_SERVICE_MODE, "1", ORIGIN_USER, "Failed to set service mode"},
        {"h.serviceModeWithoutTanning = true", IPC_CMD_SET_BOOL, SV_SERVICE_MODE_WITHOUT_TANNING, "1", ORIGIN_USER,
         "Failed to set sevice mode without tanning"},
        {"h.displayTestIn = true", IPC_CMD_SET_BOOL, SV_DISPLAY_TEST_IN, "1", ORIGIN_USER,
         "Failed to set screen test innerscreen"},
        {"h.touchTestIn = false", IPC_CMD_SET_BOOL, SV_TOUCH_TEST_IN, "0", ORIGIN_USER,
         "Failed to set touch test innerscreen"},
        {"h.displayTestOut = true", IPC_CMD_SET_BOOL, SV_DISPLAY_TEST_OUT, "1", ORIGIN_USER,
         "Failed to set screen test outerscreen"},
        {"h.touchTestOut = true", IPC_CMD_SET_BOOL, SV_TOUCH_TEST_OUT, "1", ORIGIN_USER,
         "Failed to set touch test outerscreen"},
        {"h.serviceCodeValidation = '4711'", IPC_CMD_SET_STRING, SV_SERVICE_CODE_VALIDATION, "***", ORIGIN_USER,
         "Failed to validate service code"},
        {"h.xcode = 'X42'", IPC_CMD_SET_STRING, SV_XCODE, "***", ORIGIN_USER, "Failed to set xcode"},
        {"h.hwChangeCode = 'H17'", IPC_CMD_SET_STRING, SV_HW_CHANGE_CODE, "***", ORIGIN_USER,
         "Failed to set hwversion change code"},
        {"h.checkOtaUpdate()", IPC_CMD_TRIGGER_ACTION, SV_OTA_UPDATE_CHECK, "", ORIGIN_USER,
         "Failed to check for OTA version update"},
        {"h.systemRestart()", IPC_CMD_TRIGGER_ACTION, SV_SYSTEM_RESTART, "", ORIGIN_USER, "Failed to restart system"},
        {"h.systemResetFactoryDefaults()", IPC_CMD_TRIGGER_ACTION, SV_FACTORY_DEFAULTS_RESET, "", ORIGIN_USER,
         "Failed to reset to factory defaults"},
        {"h.changeServiceCodeLevel1('1234')", IPC_CMD_SET_STRING, SV_SERVICE_CODE_LEVEL1, "***", ORIGIN_USER,
         "Failed to chage service code"},
        {"h.changeServiceCodeLevel2('5678')", IPC_CMD_SET_STRING, SV_SERVICE_CODE_LEVEL2, "***", ORIGIN_USER,
         "Failed to chage service code"},
        {"h.writeLogToUsb()", IPC_CMD_TRIGGER_ACTION, SV_LOG_TO_USB_WRITE, "", ORIGIN_USER,
         "Failed to write log to usb"},
    }),
})
