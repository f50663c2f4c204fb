// The preselection and UV level pages end to end, one program run per
// configuration: every step through the X server's pointer, what reaches
// centrald read from the stand-in's journal, what shows from the probe and
// from grabs. The display speaks German (language 1): its catalogue reads
// "Headlight" as "Kopflicht" and "Off" as "Aus".
#include <gtest/gtest.h>

#include "service_display.h"

using namespace service_e2e;

namespace {

const char LEVEL2_CODE[] = "2468";

// A stepper's minus at 0 sends nothing: the plus tapped after it is the
// only write of `id`.
void minusStopsAtZero(Display &display, const std::string &scrollArea, const std::string &stepper, int id)
{
    sim_journal_clear(display.sim());
    ASSERT_TRUE(display.tapIn(scrollArea, stepper + ".minusArea")) << display.lastLine("at ");
    ASSERT_TRUE(display.tap(stepper + ".plusArea")) << display.lastLine("at ");
    ASSERT_TRUE(sim_journal_wait(display.sim(), IPC_CMD_SET_INT, id, 1, STEP_TIMEOUT_MS));
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, id), std::vector<std::string>{"1"});
}

// Audio source choices: the option tapped, the mask written, a fault the
// stand-in answers it with, what the combo shows afterwards.
struct AudioChoice {
    const char *option;
    const char *written;
    const char *fault;
    const char *shown;
};

const AudioChoice AUDIO_CHOICES[] = {
    {"MP3", "18", "", "MP3"},
    {"Aus", "0", "", "Aus"},
    // Refused: the combo shows the stored source again.
    {"Bluetooth", "4", "fail error id=176 times=1", "Aus"},
};

TEST(PreselectionPage, CombosAndSteppersWriteThroughTheHandler)
{
    Display display("t73innerscreen");
    // A UV programme outside the list; studio and MP3 bits together; no
    // default panel chosen; a cabin without the multi-programme face booster.
    display.control("set SV_UV_PERFORMANCE_PRESELECTION 4");
    display.control("set SV_AUDIO_SOURCE_PRESELECTION 3");
    display.control("set SV_OUTDISPLAY_DEFAULT_PANEL 0");
    display.control("set SV_PILL_GLIMORA 1");
    display.control("set SV_POST_TANNING_DURATION 0");
    ASSERT_TRUE(display.start()) << display.output();
    ASSERT_TRUE(display.login(LEVEL3_CODE)) << display.probe();
    ASSERT_TRUE(display.tapIn("domainView", "domain3")) << display.probe();
    ASSERT_TRUE(display.waitFor("panels=preselectionMenu uvPerformance=_ audioSource=Studio defaultPanel=_ "
                                "defaultPanelEnabled=false defaultPanelOpacity=0.5 runOn=0"))
        << display.probe();
    EXPECT_TRUE(display.grab("t73innerscreen_preselection.png"));

    sim_journal_clear(display.sim());
    ASSERT_TRUE(display.tap("uvCombo")) << display.lastLine("at ");
    ASSERT_TRUE(display.tap("option.Intensiv")) << display.lastLine("at ");
    ASSERT_TRUE(sim_journal_wait(display.sim(), IPC_CMD_SET_INT, SV_UV_PERFORMANCE_PRESELECTION, 1, STEP_TIMEOUT_MS));
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_UV_PERFORMANCE_PRESELECTION), std::vector<std::string>{"3"});
    EXPECT_TRUE(display.waitFor("uvPerformance=Intensiv")) << display.probe();

    std::vector<std::string> written;
    for (const AudioChoice &choice : AUDIO_CHOICES) {
        SCOPED_TRACE(choice.option);
        if (*choice.fault)
            display.control(choice.fault);
        ASSERT_TRUE(display.tap("audioCombo")) << display.lastLine("at ");
        ASSERT_TRUE(display.tap(std::string("option.") + choice.option)) << display.lastLine("at ");
        written.push_back(choice.written);
        ASSERT_TRUE(sim_journal_wait(display.sim(), IPC_CMD_SET_INT, SV_AUDIO_SOURCE_PRESELECTION,
                                     int(written.size()), STEP_TIMEOUT_MS));
        EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_AUDIO_SOURCE_PRESELECTION), written);
        EXPECT_TRUE(display.waitFor(std::string("audioSource=") + choice.shown)) << display.probe();
    }

    // The multi-programme cabin enables the default-panel combo; a probe
    // line after that still shows the refused source's predecessor.
    display.control("set SV_PILL_GLIMORA 2");
    ASSERT_TRUE(display.waitFor("defaultPanelEnabled=true defaultPanelOpacity=1 audioSource=Aus")) << display.probe();
    ASSERT_TRUE(display.tapIn("preselectionMenu.scrollArea", "defaultPanelCombo")) << display.lastLine("at ");
    ASSERT_TRUE(display.tap("option.Select_/_Ravelle")) << display.lastLine("at ");
    ASSERT_TRUE(sim_journal_wait(display.sim(), IPC_CMD_SET_INT, SV_OUTDISPLAY_DEFAULT_PANEL, 1, STEP_TIMEOUT_MS));
    EXPECT_EQ(userWrites(display, IPC_CMD_SET_INT, SV_OUTDISPLAY_DEFAULT_PANEL), std::vector<std::string>{"2"});
    EXPECT_TRUE(display.waitFor("defaultPanel=Select_/_Ravelle")) << display.probe();
    // Dimmed again, it still shows the stored panel.
    display.control("set SV_PILL_GLIMORA 1");
    EXPECT_TRUE(display.waitFor("defaultPanel=Select_/_Ravelle defaultPanelEnabled=false")) << display.probe();

    minusStopsAtZero(display, "preselectionMenu.scrollArea", "runOnStepper", SV_POST_TANNING_DURATION);
    EXPECT_TRUE(display.waitFor("runOn=1")) << display.probe();
    // The refused write's error ("Failed to set audio source preselection to
    // bluetooth" in German) is the only warning.
    const std::vector<std::string> warnings = displayWarnings(display.output());
    ASSERT_EQ(warnings.size(), 1u) << display.output();
    EXPECT_NE(warnings.front().find("Error: Vorauswahl der Audioquelle konnte nicht auf Bluetooth gesetzt werden"),
              std::string::npos)
        << display.output();
}

// The UV level box as the cabin and the login change: its height and the
// rows it shows, top to bottom.
struct UvLevelStep {
    const char *change;  // control lines joined by ';', or empty
    const char *login;   // a code to log in with again, or nullptr
    const char *shown;
};

struct UvLevelFamily {
    const char *name;
    bool headlight;  // the build knows whether the customer may choose it
    std::vector<UvLevelStep> steps;
};

const UvLevelFamily UV_LEVEL_FAMILIES[] = {
    {"t73innerscreen",
     false,
     {
         {"", nullptr,
          "uvCaption=UV uvBox=425 uvRows=Röhren,Gesichtsbräuner,Maximale_Besonnungszeit,Sensor_Besonnungszeit,"
          "Sensor_HSI-Validierung,Sensor_Demomodus,Sensor_RGB-Anzeige"},
         {"set SV_PILL_SENSOR 0", nullptr, "uvBox=185 uvRows=Röhren,Gesichtsbräuner,Maximale_Besonnungszeit"},
         // The red-light kind in a build without the headlight choice.
         {"set SV_PILL_OUTDISPLAY_TYPE 5", nullptr,
          "uvCaption=Rotlicht uvBox=185 uvRows=Röhren,Gesichtsbräuner,Maximale_Besonnungszeit"},
         {"set SV_PILL_OUTDISPLAY_TYPE 4;set SV_PILL_SENSOR 1", LEVEL2_CODE,
          "uvCaption=UV uvBox=365 uvRows=Röhren,Gesichtsbräuner,Maximale_Besonnungszeit,Sensor_Besonnungszeit,"
          "Sensor_HSI-Validierung,Sensor_Demomodus"},
     }},
    {"t73redinnerscreen",
     true,
     {
         {"", nullptr,
          "uvCaption=Rotlicht uvBox=485 uvRows=Röhren,Gesichtsbräuner,Kopflicht,Maximale_Besonnungszeit,"
          "Sensor_Besonnungszeit,Sensor_HSI-Validierung,Sensor_Demomodus,Sensor_RGB-Anzeige headlightSelectable=true"},
         {"set SV_PILL_SENSOR 0", nullptr,
          "uvBox=245 uvRows=Röhren,Gesichtsbräuner,Kopflicht,Maximale_Besonnungszeit"},
         {"set SV_PILL_SENSOR 1", LEVEL2_CODE,
          "uvBox=425 uvRows=Röhren,Gesichtsbräuner,Kopflicht,Maximale_Besonnungszeit,Sensor_Besonnungszeit,"
          "Sensor_HSI-Validierung,Sensor_Demomodus"},
     }},
};

class UvLevelPage : public testing::TestWithParam<UvLevelFamily>
{
};

TEST_P(UvLevelPage, RowsFollowTheCabinAndTheLogin)
{
    const UvLevelFamily &family = GetParam();
    Display display(family.name);
    display.control(std::string("auth ") + LEVEL2_CODE + " 2");
    display.control("set SV_TUBE_UV_LEVEL 0");
    ASSERT_TRUE(display.start()) << display.output();
    ASSERT_TRUE(display.login(LEVEL3_CODE)) << display.probe();
    for (const UvLevelStep &step : family.steps) {
        SCOPED_TRACE(std::string(step.change) + " / " + (step.login ? step.login : "-"));
        display.controls(step.change);
        if (step.login) {
            // The list is built anew for the login and shows "Status" chosen.
            ASSERT_TRUE(display.login(step.login)) << display.probe();
            ASSERT_TRUE(display.waitFor("selected=0")) << display.probe();
        }
        ASSERT_TRUE(display.tapIn("domainView", "domain9")) << display.probe();
        EXPECT_TRUE(display.waitFor(std::string("panels=uvLevelMenu ") + step.shown)) << display.probe();
        if (&step == &family.steps.front()) {
            EXPECT_TRUE(display.grab(std::string(family.name) + "_uvlevel.png"));
        }
    }

    if (family.headlight) {
        sim_journal_clear(display.sim());
        ASSERT_TRUE(display.tapIn("uvLevelMenu.scrollArea", "headlightSelectableSwitch")) << display.lastLine("at ");
        ASSERT_TRUE(sim_journal_wait(display.sim(), IPC_CMD_SET_BOOL, SV_RED_HEADLIGHT_SELECTABLE, 1, STEP_TIMEOUT_MS));
        EXPECT_EQ(userWrites(display, IPC_CMD_SET_BOOL, SV_RED_HEADLIGHT_SELECTABLE), std::vector<std::string>{"0"});
        EXPECT_TRUE(display.waitFor("headlightSelectable=false")) << display.probe();
    }
    ASSERT_TRUE(display.waitFor("tubeLevel=0")) << display.probe();
    minusStopsAtZero(display, "uvLevelMenu.scrollArea", "tubeStepper", SV_TUBE_UV_LEVEL);
    EXPECT_TRUE(display.waitFor("tubeLevel=1")) << display.probe();
    EXPECT_EQ(displayWarnings(display.output()), std::vector<std::string>()) << display.output();
}

INSTANTIATE_TEST_SUITE_P(Displays, UvLevelPage, testing::ValuesIn(UV_LEVEL_FAMILIES),
                         [](const testing::TestParamInfo<UvLevelFamily> &info) { return std::string(info.param.name); });

}  // namespace
