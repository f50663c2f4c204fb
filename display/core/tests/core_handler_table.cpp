// The core's handlers against their reads and writes.
#include "configmenueventhandler.h"
#include "handlertabletest.h"
#include "languagemenueventhandler.h"
#include "plainactivityfilter.h"

CABIN_HANDLER_TABLE_TEST({
    handlerCase<ConfigMenuEventHandler>(
        {
            {{384}, "Failed to get innerscreen service menu active", {"activeChanged"}},
            {{385}, "Failed to get outerscreen service menu active", {"otherActiveChanged"}},
            {{386}, "Failed to get active main panel", {"mainPanelActiveChanged"}},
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
        },
        // Signalled by refresh(0) always, by 225 only on a change: a test of its own.
        {"languageChanged"}),
    handlerCase<PlainActivityFilter>(
        {
            {{248}, "Failed to get user inactive video", {"inactiveVidChanged"}},
            {{249}, "Failed to get user inactive value", {"inactiveValChanged"}},
            {{254}, "Failed to get user inactive sm", {"inactiveSmChanged"}},
        },
        {}),
})
