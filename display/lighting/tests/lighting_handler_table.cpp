// The lighting handlers against their reads and writes: the colour goes out
// packed with its alpha dropped, the pair as its two low bytes.
#include "dalieventhandler.h"
#include "dekolighteventhandler.h"
#include "handlertabletest.h"

// Each read row gives the id list to refresh, the text expected when that read fails, and the
// signals it must emit in order; the found-devices row expects the flags' signal before the
// addresses', the order readFoundDevices stages them. Each write row gives a QML statement on h,
// then the command, id, payload text, origin and failure text it must produce. Qt.rgba(1, 128 /
// 255, 0, 0.5) packs to 0xff8000, which is 16744448, with alpha dropped. The pair [300, 17] keeps
// its low bytes 44 and 17, written as "," and "\x11". Triggers carry an empty payload.
CABIN_HANDLER_TABLE_TEST({
    handlerCase<DekoLightEventHandler>(
        {
            {{220}, "Failed to get decolight color", {"colorChanged"}},
            {{215}, "Failed to get dekolight random state", {"randomChanged"}},
            {{218}, "Failed to get dekolight dynamic schedule", {"scheduleChanged"}},
            {{219}, "Failed to get dekolight glimora", {"glimoraChanged"}},
            {{316}, "Failed to get dekolight available", {"dekoAvailableChanged"}},
            // The wording of this line is ours: it names the status.
            {{214}, "Failed to get decolight status", {"decolightStatusChanged"}},
            {{223}, "Failed to get dynlight show no.", {"dynShowChanged"}},
            {{222}, "Failed to get dynlight enabled", {"dynlightChanged"}},
            {{224}, "Failed to get white deko brightness", {"whiteBrightnessChanged"}},
        },
        {
            {"h.color = Qt.rgba(1, 128 / 255, 0, 0.5)", IPC_CMD_SET_INT, 220, "16744448", ORIGIN_USER,
             "Failed to set decolight color"},
            {"h.random = true", IPC_CMD_SET_BOOL, 215, "1", ORIGIN_USER, "Failed to set dekolight random state"},
            {"h.glimora = true", IPC_CMD_SET_BOOL, 219, "1", ORIGIN_USER,
             "Failed to set dekolight glimora state"},
            {"h.schedule = '6:30#22:0#127'", IPC_CMD_SET_STRING, 218, "6:30#22:0#127", ORIGIN_USER,
             "Failed to set dekolight schedule string"},
            {"h.decolightStatus = false", IPC_CMD_SET_BOOL, 214, "0", ORIGIN_USER,
             "Failed to set decolight status state"},
            {"h.dynlight = true", IPC_CMD_SET_BOOL, 222, "1", ORIGIN_USER, "Failed to set dynlight enabled"},
            {"h.dynShow = 3", IPC_CMD_SET_INT, 223, "3", ORIGIN_USER, "Failed to set dynlight show no."},
            {"h.whiteBrightness = 254", IPC_CMD_SET_INT, 224, "254", ORIGIN_USER,
             "Failed to set white deko brightness"},
        }),
    handlerCase<DaliEventHandler>(
        {
            {{285}, "Failed to get tube found_devices value",
             {"daliFoundDevicesOldFwChanged", "daliFoundDevicesNumChanged"}},
            {{288}, "Failed to get tube physical addresses", {"daliInitPhysicalAddressesChanged"}},
            {{287}, "Failed to get dali init match address", {"daliInitMatchAddressChanged"}},
            {{294}, "Failed to get refresh dali fw versions", {"daliFwAddressesChanged", "daliFwVersionsChanged"}},
            {{293}, "Failed to get dali fw channel", {"daliFwChannelChanged"}},
            {{289}, "Failed to get dali init physical address index", {"daliInitPhysicalAddressIndexChanged"}},
            {{286}, "Failed to get dali found devices count", {"daliFoundDevicesCountChanged"}},
            {{291}, "Failed to get dali init test address", {"daliInitTestAddressChanged"}},
            {{278}, "Failed to get dali manual address", {"daliManualAddressChanged"}},
            {{279}, "Failed to get dali manual data", {"daliManualDataChanged"}},
            {{280}, "Failed to get dali manual channel", {"daliManualChannelChanged"}},
            {{284}, "Failed to get dali manual show channel", {"daliManualShowChannelChanged"}},
            {{297}, "Failed to get dali test uv", {"daliTestUvChanged"}},
        },
        {
            {"h.daliManualAddress = 127", IPC_CMD_SET_INT, 278, "127", ORIGIN_USER,
             "Failed to set dali manual address"},
            {"h.daliManualData = 255", IPC_CMD_SET_INT, 279, "255", ORIGIN_USER,
             "Failed to set dali manual data"},
            {"h.daliManualChannel = 7", IPC_CMD_SET_INT, 280, "7", ORIGIN_USER,
             "Failed to set dali manual channel data"},
            {"h.daliManualShowChannel = 5", IPC_CMD_SET_INT, 284, "5", ORIGIN_USER,
             "Failed to set dali manual show channel"},
            {"h.daliInitMatchAddress = [300, 17]", IPC_CMD_SET_BUFFER, 287, ",\\x11", ORIGIN_USER,
             "failed to set dali init match address"},
            {"h.daliFwChannel = 2", IPC_CMD_SET_INT, 293, "2", ORIGIN_USER, "Failed to set dali fw channel"},
            {"h.daliTestUv = 3", IPC_CMD_SET_INT, 297, "3", ORIGIN_USER, "Failed to set dali test uv"},
            {"h.sendToDali()", IPC_CMD_TRIGGER_ACTION, 281, "", ORIGIN_USER, "Failed to send message to dali"},
            {"h.initDaliTube()", IPC_CMD_TRIGGER_ACTION, 282, "", ORIGIN_USER,
             "Failed to init dali tube"},
            {"h.setLogarithmic()", IPC_CMD_TRIGGER_ACTION, 290, "", ORIGIN_USER,
             "Failed to gm curve to logarithmic"},
            {"h.cancelInitDaliTube()", IPC_CMD_TRIGGER_ACTION, 283, "", ORIGIN_USER,
             "Failed to cancel init dali tube"},
        }),
})
