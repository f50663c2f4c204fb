// The core's handlers against their reads and writes.
#include "configmenueventhandler.h"
#include "handlertabletest.h"
#include "languagemenueventhandler.h"
#include "plainactivityfilter.h"

CABIN_HANDLER_TABLE_TEST({
    handlerCase<ConfigMenuEventHandler>(
        {
            {{384}, "Failed to get innerscreen service menu active"},
            {{385}, "Failed to get outerscreen service menu active"},
            {{386}, "Failed to get active main panel"},
        },
        {
            {"h.active = true", IPC_CMD_SET_BOOL, 384, "1", ORIGIN_DISPLAY, "Failed to set servicemenu state"},
            {"h.mainPanelActive = 11", IPC_CMD_SET_INT, 386, "11", ORIGIN_USER, "Failed to set active main panel"},
        }),
    handlerCase<LanguageMenuEventHandler>(
        {
            {{225}, "Failed to get language setting"},
        },
        {
            {"h.language = 1", IPC_CMD_SET_INT, 225, "1", ORIGIN_USER, "Failed to set language setting"},
        }),
    handlerCase<PlainActivityFilter>(
        {
            {{248}, "Failed to get user inactive video"},
            {{249}, "Failed to get user inactive value"},
            {{254}, "Failed to get user inactive sm"},
        },
        {}),
})
