// The colour handler against its table and writes: every colour goes out
// packed as red * 65536 + green * 256 + blue, alpha dropped.
#include "coloreventhandler.h"
#include "handlertabletest.h"

// Each row assigns a value in QML to the handler h and names the command, stateval, value text,
// origin and failure text expected to go out. The colours step by one in blue from #102030, so
// their packed values run from 1056816 to 1056839, one higher per row; two roles swapped onto each
// other's stateval would fail. The first two rows both give 1056816, showing that Qt.rgba's alpha
// 0.5 is dropped. The backlightIn row sends 4000000000, which lies above the signed 32-bit maximum
// of 2147483647, so it must pass through as an unsigned value.
CABIN_HANDLER_TABLE_TEST({
    handlerCase<ColorEventHandler>({
        {"h.bgGradient1 = Qt.rgba(0x10 / 255, 0x20 / 255, 0x30 / 255, 0.5)", IPC_CMD_SET_INT,
         SV_COLOR_BG_GRADIENT_1, "1056816", ORIGIN_USER, "Failed to set cabin bg gradient 1"},
        {"h.bgGradient1 = '#102030'", IPC_CMD_SET_INT, SV_COLOR_BG_GRADIENT_1, "1056816", ORIGIN_USER, "Failed to set cabin bg gradient 1"},
        {"h.bgGradient2 = '#102031'", IPC_CMD_SET_INT, SV_COLOR_BG_GRADIENT_2, "1056817", ORIGIN_USER, "Failed to set cabin bg gradient 2"},
        {"h.baseInactive = '#102032'", IPC_CMD_SET_INT, SV_COLOR_BASE_INACTIVE, "1056818", ORIGIN_USER, "Failed to set base inactive color"},
        {"h.baseActive = '#102033'", IPC_CMD_SET_INT, SV_COLOR_BASE_ACTIVE, "1056819", ORIGIN_USER, "Failed to set base active color"},
        {"h.textInactive = '#102034'", IPC_CMD_SET_INT, SV_COLOR_TEXT_INACTIVE, "1056820", ORIGIN_USER, "Failed to set text inactive color"},
        {"h.textActive = '#102035'", IPC_CMD_SET_INT, SV_COLOR_TEXT_ACTIVE, "1056821", ORIGIN_USER, "Failed to set text active color"},
        {"h.borderInactive = '#102036'", IPC_CMD_SET_INT, SV_COLOR_BORDER_INACTIVE, "1056822", ORIGIN_USER, "Failed to set border inactive color"},
        {"h.borderActive = '#102037'", IPC_CMD_SET_INT, SV_COLOR_BORDER_ACTIVE, "1056823", ORIGIN_USER, "Failed to set border active color"},
        {"h.sidebar = '#102038'", IPC_CMD_SET_INT, SV_COLOR_SIDEBAR, "1056824", ORIGIN_USER, "Failed to set sidebar color"},
        {"h.sidebarDiv = '#102039'", IPC_CMD_SET_INT, SV_COLOR_SIDEBAR_DIV, "1056825", ORIGIN_USER, "Failed to set sidebar div color"},
        {"h.caption = '#10203a'", IPC_CMD_SET_INT, SV_COLOR_CAPTION, "1056826", ORIGIN_USER, "Failed to set caption color"},
        {"h.indication = '#10203b'", IPC_CMD_SET_INT, SV_COLOR_INDICATION, "1056827", ORIGIN_USER, "Failed to set indication color"},
        {"h.bgGradient1HC = '#10203c'", IPC_CMD_SET_INT, SV_COLOR_BG_GRADIENT_1_HC, "1056828", ORIGIN_USER, "Failed to set cabin bg gradient 1 hc"},
        {"h.bgGradient2HC = '#10203d'", IPC_CMD_SET_INT, SV_COLOR_BG_GRADIENT_2_HC, "1056829", ORIGIN_USER, "Failed to set cabin bg gradient 2 hc"},
        {"h.baseInactiveHC = '#10203e'", IPC_CMD_SET_INT, SV_COLOR_BASE_INACTIVE_HC, "1056830", ORIGIN_USER, "Failed to set base inactive color hc"},
        {"h.baseActiveHC = '#10203f'", IPC_CMD_SET_INT, SV_COLOR_BASE_ACTIVE_HC, "1056831", ORIGIN_USER, "Failed to set base active color hc"},
        {"h.textInactiveHC = '#102040'", IPC_CMD_SET_INT, SV_COLOR_TEXT_INACTIVE_HC, "1056832", ORIGIN_USER, "Failed to set text inactive color hc"},
        {"h.textActiveHC = '#102041'", IPC_CMD_SET_INT, SV_COLOR_TEXT_ACTIVE_HC, "1056833", ORIGIN_USER, "Failed to set text active color hc"},
        {"h.borderInactiveHC = '#102042'", IPC_CMD_SET_INT, SV_COLOR_BORDER_INACTIVE_HC, "1056834", ORIGIN_USER, "Failed to set border inactive color hc"},
        {"h.borderActiveHC = '#102043'", IPC_CMD_SET_INT, SV_COLOR_BORDER_ACTIVE_HC, "1056835", ORIGIN_USER, "Failed to set border active color hc"},
        {"h.sidebarHC = '#102044'", IPC_CMD_SET_INT, SV_COLOR_SIDEBAR_HC, "1056836", ORIGIN_USER, "Failed to set sidebar color hc"},
        {"h.sidebarDivHC = '#102045'", IPC_CMD_SET_INT, SV_COLOR_SIDEBAR_DIV_HC, "1056837", ORIGIN_USER, "Failed to set sidebar div color hc"},
        {"h.captionHC = '#102046'", IPC_CMD_SET_INT, SV_COLOR_CAPTION_HC, "1056838", ORIGIN_USER, "Failed to set caption color hc"},
        {"h.indicationHC = '#102047'", IPC_CMD_SET_INT, SV_COLOR_INDICATION_HC, "1056839", ORIGIN_USER, "Failed to set indication color hc"},
        {"h.backlightOut = 70", IPC_CMD_SET_INT, SV_BACKLIGHT_OUT, "70", ORIGIN_USER,
         "Failed to set brightness outer display"},
        {"h.backlightIn = 4000000000", IPC_CMD_SET_INT, SV_BACKLIGHT_IN, "4000000000", ORIGIN_USER,
         "Failed to set brightness inner display"},
    }),
})
