// The decorative light, the DALI pages, the LED firmware list and the
// appearance end to end: what a technician taps on four displays, checked in
// the stand-in's journal and in grabs of the window.
#include <gtest/gtest.h>

#include <algorithm>

#include "service_display.h"

using namespace service_e2e;

namespace {

// A preset of the decorative light: its colour written, then random off.
void preset(Display &display, const char *entry, const char *colour)
{
    ASSERT_TRUE(choose(display, "presetCombo", entry)) << display.lastLine("at ");
    ASSERT_TRUE(writes(display, IPC_CMD_SET_BOOL, SV_DEKO_RANDOM, 1));
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_DEKO_COLOR), std::vector<std::string>{colour});
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_BOOL, SV_DEKO_RANDOM), std::vector<std::string>{"0"});
}

// Opens a domain's panel: on the standing cabin from its list, after going
// back from the panel shown.
bool open(Display &display, int domain, const char *panel)
{
    if (display.where("backMouseArea", 1000).x >= 0 && !display.tap("backMouseArea"))
        return false;
    return display.tapIn("domainView", "domain" + std::to_string(domain)) &&
           display.waitFor(std::string("panels=") + panel);
}

// A colour of one hue at full saturation and value: one component 255, one 0.
bool pureHue(const std::string &value)
{
    const unsigned long rgb = std::stoul(value);
    const unsigned long parts[] = {rgb >> 16, (rgb >> 8) & 255, rgb & 255};
    return std::count(parts, parts + 3, 255ul) >= 1 && std::count(parts, parts + 3, 0ul) >= 1;
}

// "Hintergrund Aktiv" through the picker: a hue and "Ok" write it once,
// "Abbrechen" writes nothing; the outer screen test and the inner brightness.
void appearanceRoad(Display &display)
{
    ASSERT_TRUE(open(display, 16, "appearanceMenu")) << display.probe();
    const size_t before = userWrites(display, IPC_CMD_SET_INT, SV_COLOR_BASE_ACTIVE).size();
    ASSERT_TRUE(display.tap("baseActiveSwatch"));
    ASSERT_TRUE(display.waitFor("panels=colorPicker")) << display.probe();
    ASSERT_TRUE(display.tap("colorSlider"));
    EXPECT_TRUE(display.grab(display.name() + "_picker.png"));
    ASSERT_TRUE(display.tap("confirm"));
    ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_COLOR_BASE_ACTIVE, int(before) + 1));
    ASSERT_TRUE(display.waitFor("panels=appearanceMenu")) << display.probe();
    ASSERT_TRUE(display.tap("baseActiveSwatch"));
    ASSERT_TRUE(display.waitFor("panels=colorPicker")) << display.probe();
    ASSERT_TRUE(display.tap("cancel"));
    ASSERT_TRUE(display.waitFor("panels=appearanceMenu")) << display.probe();
    ASSERT_TRUE(display.tapIn("appearanceMenu.scrollArea", "displayTestOutSwitch", 200));
    ASSERT_TRUE(writes(display, IPC_CMD_SET_BOOL, SV_DISPLAY_TEST_OUT, 1));
    ASSERT_TRUE(display.tapIn("appearanceMenu.scrollArea", "backlightInRow.plusArea", 200));
    ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_BACKLIGHT_IN, 1));
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_COLOR_BASE_ACTIVE).size(), before + 1);
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_BOOL, SV_DISPLAY_TEST_OUT), std::vector<std::string>{"1"});
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_BACKLIGHT_IN), std::vector<std::string>{"61"});
    EXPECT_TRUE(display.grab(display.name() + "_appearance.png"));
}

// A configuration's program logged in at level 3 on the decorative light's
// page; no QML warning on its way.
class LightingRoads : public testing::Test
{
protected:
    void openDeco(const char *name)
    {
        shown = std::make_unique<Display>(name);
        // The bus answers at once; the roads wait on the answers, not on time.
        shown->control("timing dali=50");
        ASSERT_TRUE(shown->start()) << shown->output();
        ASSERT_TRUE(shown->login(LEVEL3_CODE)) << shown->probe();
        sim_journal_clear(shown->sim());
        ASSERT_TRUE(open(*shown, 1, "dekoLightMenu")) << shown->probe();
    }
    void TearDown() override
    {
        if (shown) {
            EXPECT_EQ(displayWarnings(shown->output()), std::vector<std::string>()) << shown->output();
        }
    }

    std::unique_ptr<Display> shown;
};

// The inner display: the decorative light's preset, hue, white, dimming
// curve and schedule; the dark style saved, shown on the main page.
TEST_F(LightingRoads, InnerDisplay)
{
    ASSERT_NO_FATAL_FAILURE(openDeco("innerscreen"));
    Display &display = *shown;
    ASSERT_NO_FATAL_FAILURE(preset(display, "Violett", "8913151"));
    ASSERT_TRUE(display.tap("hueSlider"));
    ASSERT_TRUE(display.tap("colorConfirm"));
    ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_DEKO_COLOR, 2));
    EXPECT_TRUE(pureHue(userWrites(display, IPC_CMD_SET_INT, SV_DEKO_COLOR)[1]));
    ASSERT_TRUE(display.tap("whiteSwitch"));
    ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_DEKO_COLOR, 3));
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_DEKO_COLOR)[2], "16777215");
    ASSERT_TRUE(display.tap("logarithmicButton"));
    ASSERT_TRUE(writes(display, IPC_CMD_TRIGGER_ACTION, SV_DALI_GM_LOGARITHMIC_SET, 1));
    // The dark style, saved at the end; the main page shows it after the exit.
    ASSERT_TRUE(choose(display, "styleCombo", "Dunkel")) << display.lastLine("at ");
    const struct {
        int id;
        const char *value;
    } dark[] = {
        {SV_COLOR_BG_GRADIENT_1, "0"},          {SV_COLOR_BG_GRADIENT_2, "0"},
        {SV_COLOR_BASE_INACTIVE, "4474955"},    {SV_COLOR_BASE_ACTIVE, "11711154"},
        {SV_COLOR_TEXT_INACTIVE, "16645629"},   {SV_COLOR_TEXT_ACTIVE, "16645629"},
        {SV_COLOR_BORDER_INACTIVE, "16645629"}, {SV_COLOR_BORDER_ACTIVE, "16645629"},
        {SV_COLOR_SIDEBAR, "4474955"},          {SV_COLOR_SIDEBAR_DIV, "0"},
        {SV_COLOR_CAPTION, "0"},                {SV_COLOR_INDICATION, "16697600"},
    };
    ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_COLOR_INDICATION, 1));
    for (const auto &role : dark) {
        SCOPED_TRACE(role.id);
        EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, role.id).back(), role.value);
    }

    ASSERT_TRUE(display.tapIn("dekoLightMenu.scrollArea", "day0", 250)) << display.lastLine("at ");
    ASSERT_TRUE(writes(display, IPC_CMD_SET_STRING, SV_DEKO_SCHEDULE, 1));
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_STRING, SV_DEKO_SCHEDULE),
              std::vector<std::string>{"6:30#22:0#30,8:0#20:0#96"});
    EXPECT_TRUE(display.grab("innerscreen_deco.png"));
    // Without the decorative light only the schedule's rows stay.
    display.control("set SV_PILL_DEKO_AVAILABLE 0");
    ASSERT_TRUE(display.gone("presetCombo")) << display.lastLine("at ");
    EXPECT_TRUE(display.grab("innerscreen_deco_none.png"));
    display.control("set SV_PILL_DEKO_AVAILABLE 1");

    ASSERT_TRUE(display.tap("saveMouseArea"));
    ASSERT_TRUE(writes(display, IPC_CMD_COMMIT, -1, 1));
    ASSERT_TRUE(display.tap("exitMouseArea"));
    ASSERT_TRUE(display.waitFor("service=inactive main=active")) << display.probe();
    ASSERT_TRUE(display.waitFor("menuShown=0")) << display.probe();
    // The main page slides in at the pace of the frames the X server shows.
    std::string background;
    const auto shownBy = Clock::now() + std::chrono::milliseconds(STEP_TIMEOUT_MS);
    do {
        ASSERT_TRUE(display.grab("innerscreen_main_dark.png"));
        background = display.pixel("innerscreen_main_dark.png", 215, 300);
    } while (background != "srgb(0,0,0)" && Clock::now() < shownBy);
    EXPECT_EQ(background, "srgb(0,0,0)");
}

// The inner display: a manual DALI command and the assignment of tube 1.
TEST_F(LightingRoads, InnerDisplayDali)
{
    ASSERT_NO_FATAL_FAILURE(openDeco("innerscreen"));
    Display &display = *shown;
    ASSERT_TRUE(open(display, 14, "daliManualMenu")) << display.probe();
    ASSERT_TRUE(choose(display, "tubeCombo", "Röhre_1")) << display.lastLine("at ");
    ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_DALI_MANUAL_SHOW_CHANNEL, 1));
    ASSERT_TRUE(choose(display, "channelCombo", "1")) << display.lastLine("at ");
    ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_DALI_MANUAL_CHANNEL, 1));
    ASSERT_TRUE(display.tap("addressField"));
    ASSERT_TRUE(display.waitFor("keyboard=1"));
    ASSERT_TRUE(display.type("5"));
    ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_DALI_MANUAL_ADDRESS, 1));
    ASSERT_TRUE(display.tap("dataField"));
    ASSERT_TRUE(display.waitFor("keyboard=1"));
    ASSERT_TRUE(display.type("200"));
    ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_DALI_MANUAL_DATA, 1));
    ASSERT_TRUE(display.tap("sendButton"));
    ASSERT_TRUE(writes(display, IPC_CMD_TRIGGER_ACTION, SV_DALI_SEND, 1));
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_DALI_MANUAL_SHOW_CHANNEL), std::vector<std::string>{"1"});
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_DALI_MANUAL_CHANNEL), std::vector<std::string>{"1"});
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_DALI_MANUAL_ADDRESS), std::vector<std::string>{"5"});
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_DALI_MANUAL_DATA), std::vector<std::string>{"200"});
    const auto deadline = Clock::now() + std::chrono::milliseconds(STEP_TIMEOUT_MS);
    while (display.control("dali-level 1 5").find("200") == std::string::npos && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_NE(display.control("dali-level 1 5").find("200"), std::string::npos);
    EXPECT_TRUE(display.grab("innerscreen_dali.png"));

    // Ballasts 5, 9 and 12 of tube 1 to the lamps at positions 23, 14 and 12.
    ASSERT_TRUE(display.tap("initButton"));
    ASSERT_TRUE(writes(display, IPC_CMD_TRIGGER_ACTION, SV_DALI_INIT_TUBE_START, 1));
    ASSERT_TRUE(display.waitFor("panels=daliAssignmentMenu")) << display.probe();
    const struct {
        const char *address, *panel, *asking, *assigned;
    } steps[] = {
        {"5", "lampPanel1", "y------------------", "g------------------"},
        {"9", "lampPanel9", "g-------y----------", "g-------g----------"},
        {"12", "lampPanel11", "g-------g-y--------", "g-------g-g--------"},
    };
    int step = 0;
    for (const auto &s : steps) {
        SCOPED_TRACE(s.address);
        ASSERT_TRUE(display.waitFor("unassigned=" + std::to_string(3 - step) + " lamps=" +
                                    std::string(step == 0 ? "-------------------" : steps[step - 1].assigned)))
            << display.probe();
        ASSERT_TRUE(display.tap("nextButton")) << display.lastLine("at ") << "\n" << display.probe();
        ASSERT_TRUE(writes(display, IPC_CMD_TRIGGER_ACTION, SV_DALI_SEND, step + 2));
        EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_DALI_MANUAL_ADDRESS).back(), s.address);
        EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_DALI_MANUAL_DATA).back(), "200");
        EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_DALI_MANUAL_CHANNEL).back(), "1");
        ASSERT_TRUE(display.tap(s.panel));
        ASSERT_TRUE(writes(display, IPC_CMD_SET_BUFFER, SV_DALI_INIT_MATCH_ADDRESS, step + 1));
        ASSERT_TRUE(display.waitFor(std::string("lamps=") + s.asking)) << display.probe();
        if (step == 0) {
            EXPECT_TRUE(display.grab("innerscreen_dali_asking.png"));
        }
        ASSERT_TRUE(display.tap("yesButton"));
        ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_ERROR_FEEDBACK, step + 1));
        ++step;
    }
    ASSERT_TRUE(display.waitFor("panels=daliManualMenu")) << display.probe();
    ASSERT_TRUE(writes(display, IPC_CMD_TRIGGER_ACTION, SV_DALI_INIT_TUBE_CANCEL, 1));
}

// The inner display's appearance.
TEST_F(LightingRoads, InnerDisplayAppearance)
{
    ASSERT_NO_FATAL_FAILURE(openDeco("innerscreen"));
    appearanceRoad(*shown);
}

// The T73 inner display: the white light's brightness and the LED firmware
// lists of tubes 1 and 2.
TEST_F(LightingRoads, T73InnerDisplay)
{
    ASSERT_NO_FATAL_FAILURE(openDeco("t73innerscreen"));
    Display &display = *shown;
    ASSERT_TRUE(display.tapIn("dekoLightMenu.scrollArea", "whiteBrightnessSlider", 300));
    ASSERT_TRUE(display.tapIn("dekoLightMenu.scrollArea", "brightnessConfirm", 300));
    ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_DEKO_WHITE_BRIGHTNESS, 1));
    EXPECT_NE(userWrites(display, IPC_CMD_SET_INT, SV_DEKO_WHITE_BRIGHTNESS).front(), "128");
    EXPECT_TRUE(display.grab("t73innerscreen_deco.png"));

    ASSERT_TRUE(open(display, 13, "miscServiceMenu")) << display.probe();
    ASSERT_TRUE(display.tapIn("miscServiceMenu.scrollArea", "tubeFirmwareButton", 300)) << display.lastLine("at ");
    ASSERT_TRUE(display.waitFor("panels=t73LEDFirmwareMenu")) << display.probe();
    ASSERT_TRUE(choose(display, "firmwareTubeCombo", "Röhre_1")) << display.lastLine("at ");
    ASSERT_TRUE(display.waitFor("firmware=5,9,12")) << display.probe();
    EXPECT_TRUE(display.grab("t73innerscreen_firmware.png"));
    ASSERT_TRUE(choose(display, "firmwareTubeCombo", "Röhre_2")) << display.lastLine("at ");
    ASSERT_TRUE(display.waitFor("firmware=3")) << display.probe();
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_DALI_FW_CHANNEL), (std::vector<std::string>{"1", "2"}));
}

// The red-light inner display: its pair of presets.
TEST_F(LightingRoads, RedLightInnerDisplay)
{
    ASSERT_NO_FATAL_FAILURE(openDeco("t73redinnerscreen"));
    Display &display = *shown;
    ASSERT_NO_FATAL_FAILURE(preset(display, "Orange", "15607040"));
    EXPECT_TRUE(display.grab("t73redinnerscreen_deco.png"));
}

// The standing cabin: the dynamic light and its show number, and the
// appearance.
TEST_F(LightingRoads, StandingCabin)
{
    ASSERT_NO_FATAL_FAILURE(openDeco("stelodisplay"));
    Display &display = *shown;
    ASSERT_TRUE(display.tapIn("dekoLightMenu.scrollArea", "dynlightSwitch", 200));
    ASSERT_TRUE(writes(display, IPC_CMD_SET_BOOL, SV_DYNLIGHT, 1));
    // The show number takes presses once the display has read the light on.
    const int reads = sim_journal_count(display.sim(), IPC_CMD_GET_BOOL, SV_DYNLIGHT);
    ASSERT_TRUE(writes(display, IPC_CMD_GET_BOOL, SV_DYNLIGHT, reads + 1) || stored(display, "SV_DYNLIGHT") == "1");
    ASSERT_TRUE(display.tapIn("dekoLightMenu.scrollArea", "showRow.plusArea", 200));
    ASSERT_TRUE(writes(display, IPC_CMD_SET_INT, SV_DYNLIGHT_SHOW, 1));
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_BOOL, SV_DYNLIGHT), std::vector<std::string>{"1"});
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_DYNLIGHT_SHOW), std::vector<std::string>{"3"});
    EXPECT_TRUE(display.grab("stelodisplay_deco.png"));
    appearanceRoad(display);
}

}  // namespace
