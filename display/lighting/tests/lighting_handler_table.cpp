// The lighting handlers against their tables and writes: the colour goes out
// packed with its alpha dropped, the pair as its two low bytes.
#include "dalieventhandler.h"
#include "dekolighteventhandler.h"
#include "handlertabletest.h"

CABIN_HANDLER_TABLE_TEST({
    handlerCase<DekoLightEventHandler>({
        {"h.color = Qt.rgba(1, 128 / 255, 0, 0.5)", IPC_CMD_SET_INT, SV_DEKO_COLOR, "16744448", ORIGIN_USER,
         "Failed to set decolight color"},
        {"h.random = true", IPC_CMD_SET_BOOL, SV_DEKO_RANDOM, "1", ORIGIN_USER, "Failed to set dekolight random state"},
        {"h.glimora = true", IPC_CMD_SET_BOOL, SV_DEKO_GLIMORA, "1", ORIGIN_USER,
         "Failed to set dekolight glimora state"},
        {"h.schedule = '6:30#22:0#127'", IPC_CMD_SET_STRING, SV_DEKO_SCHEDULE, "6:30#22:0#127", ORIGIN_USER,
         "Failed to set dekolight schedule string"},
        {"h.decolightStatus = false", IPC_CMD_SET_BOOL, SV_DEKO_STATUS, "0", ORIGIN_USER,
         "Failed to set decolight status state"},
        {"h.dynlight = true", IPC_CMD_SET_BOOL, SV_DYNLIGHT, "1", ORIGIN_USER, "Failed to set dynlight enabled"},
        {"h.dynShow = 3", IPC_CMD_SET_INT, SV_DYNLIGHT_SHOW, "3", ORIGIN_USER, "Failed to set dynlight show no."},
        {"h.whiteBrightness = 254", IPC_CMD_SET_INT, SV_DEKO_WHITE_BRIGHTNESS, "254", ORIGIN_USER,
         "Failed to set white deko brightness"},
    }),
    handlerCase<DaliEventHandler>({
        {"h.daliManualAddress = 127", IPC_CMD_SET_INT, SV_DALI_MANUAL_ADDRESS, "127", ORIGIN_USER,
         "Failed to set dali manual address"},
        {"h.daliManualData = 255", IPC_CMD_SET_INT, SV_DALI_MANUAL_DATA, "255", ORIGIN_USER,
         "Failed to set dali manual data"},
        {"h.daliManualChannel = 7", IPC_CMD_SET_INT, SV_DALI_MANUAL_CHANNEL, "7", ORIGIN_USER,
         "Failed to set dali manual channel data"},
        {"h.daliManualShowChannel = 5", IPC_CMD_SET_INT, SV_DALI_MANUAL_SHOW_CHANNEL, "5", ORIGIN_USER,
         "Failed to set dali manual show channel"},
        {"h.daliInitMatchAddress = [300, 17]", IPC_CMD_SET_BUFFER, SV_DALI_INIT_MATCH_ADDRESS, ",\\x11", ORIGIN_USER,
         "failed to set dali init match address"},
        {"h.daliFwChannel = 2", IPC_CMD_SET_INT, SV_DALI_FW_CHANNEL, "2", ORIGIN_USER, "Failed to set dali fw channel"},
        {"h.daliTestUv = 3", IPC_CMD_SET_INT, SV_DALI_TEST_UV, "3", ORIGIN_USER, "Failed to set dali test uv"},
        {"h.sendToDali()", IPC_CMD_TRIGGER_ACTION, SV_DALI_SEND, "", ORIGIN_USER, "Failed to send message to dali"},
        {"h.initDaliTube()", IPC_CMD_TRIGGER_ACTION, SV_DALI_INIT_TUBE_START, "", ORIGIN_USER,
         "Failed to init dali tube"},
        {"h.setLogarithmic()", IPC_CMD_TRIGGER_ACTION, SV_DALI_GM_LOGARITHMIC_SET, "", ORIGIN_USER,
         "Failed to gm curve to logarithmic"},
        {"h.cancelInitDaliTube()", IPC_CMD_TRIGGER_ACTION, SV_DALI_INIT_TUBE_CANCEL, "", ORIGIN_USER,
         "Failed to cancel init dali tube"},
    }),
})
