// The core's handlers against their tables and writes.
#include "configmenueventhandler.h"
#include "handlertabletest.h"
#include "languagemenueventhandler.h"
#include "plainactivityfilter.h"

CABIN_HANDLER_TABLE_TEST({
    handlerCase<ConfigMenuEventHandler>({
        {"h.active = true", IPC_CMD_SET_BOOL, SV_INNER_SERVICE_MENU_ACTIVE, "1", ORIGIN_DISPLAY,
         "Failed to set servicemenu state"},
        {"h.mainPanelActive = 11", IPC_CMD_SET_INT, SV_MAIN_PANEL_ACTIVE, "11", ORIGIN_USER,
         "Failed to set active main panel"},
    }),
    handlerCase<LanguageMenuEventHandler>({
        {"h.language = 1", IPC_CMD_SET_INT, SV_LANGUAGE, "1", ORIGIN_USER, "Failed to set language setting"},
    }),
    handlerCase<PlainActivityFilter>({}),
})
