// The service menu end to end: a configuration's program under an X server of
// its own against the daemon stand-in, touched only through the X server's
// pointer. What the menu shows comes from the probe lines the program prints
// and from grabs of the window; what it sends, from the stand-in's journal.
#include <gtest/gtest.h>

#include "service_display.h"

using namespace service_e2e;

namespace {

// The road a service technician takes: the stop button held for three
// seconds opens the properties menu, the code on its pad the service menu.
TEST(ServiceLogin, ThroughThePropertiesMenu)
{
    Display display("innerscreen");
    ASSERT_TRUE(display.start()) << display.output();
    ASSERT_TRUE(display.press({939, 501})) << display.probe();
    EXPECT_TRUE(display.waitFor("properties=active")) << display.probe();
    display.release();
    for (const char *key : {"numpad.numpadButton2", "numpad.numpadButton5", "numpad.numpadButton8",
                            "numpad.numpadButton0", "numpad.numpadButtonOk"})
        ASSERT_TRUE(display.tap(key)) << display.lastLine("at ");
    EXPECT_TRUE(display.waitFor("service=active properties=inactive list=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"))
        << display.probe();
    EXPECT_EQ(sim_journal_count(display.sim(), IPC_CMD_AUTHENTICATE), 1);
    EXPECT_EQ(display.output().find(LEVEL3_CODE), std::string::npos);
}

// One configuration family: its cabin's domains at level 3 and each domain's
// panel, with a picture of every one.
struct Family {
    const char *name;
    const char *domains;  // list= of the probe
    bool portrait;        // a panel covers the list; "< Back" returns
};

const char *const PANELS[] = {
    "serviceStatusMenu", "dekoLightMenu",      "videoMenu",   "preselectionMenu", "wlanMenu",     "audioMenu",
    "aquaMenu",          "aromaMenu",          "airconMenu",  "uvLevelMenu",      "operatingHoursMenu",
    "languageMenu",      "dateTimeMenu",       "miscServiceMenu", "daliManualMenu", "mqttMenu",   "appearanceMenu",
};

const Family FAMILIES[] = {
    {"innerscreen", "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", false},
    {"outerscreen", "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", false},
    {"stelodisplay", "0,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16", true},
};

class ServiceMenuFamily : public testing::TestWithParam<Family>
{
};

TEST_P(ServiceMenuFamily, EachDomainOpensItsPanel)
{
    const Family &family = GetParam();
    Display display(family.name);
    ASSERT_TRUE(display.start()) << display.output();
    ASSERT_TRUE(display.login(LEVEL3_CODE)) << display.probe();
    ASSERT_TRUE(display.waitFor(std::string("list=") + family.domains)) << display.probe();
    EXPECT_EQ(display.shown("selected"), "0");
    EXPECT_EQ(display.shown("panels"), family.portrait ? "" : "serviceStatusMenu");
    EXPECT_TRUE(display.grab(std::string(family.name) + "_opened.png"));

    std::istringstream ids(family.domains);
    for (std::string id; std::getline(ids, id, ',');) {
        SCOPED_TRACE("domain " + id);
        ASSERT_TRUE(display.tapIn("domainView", "domain" + id)) << display.probe();
        EXPECT_TRUE(display.waitFor(std::string("panels=") + PANELS[std::stoi(id)])) << display.probe();
        if (!family.portrait) {
            EXPECT_TRUE(display.waitFor("selected=" + id)) << display.probe();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_TRUE(display.grab(std::string(family.name) + "_domain" + id + ".png"));
        if (family.portrait) {
            ASSERT_TRUE(display.tap("backMouseArea"));
            EXPECT_TRUE(display.waitFor(std::string("panels= list=") + family.domains)) << display.probe();
        }
    }
    EXPECT_EQ(display.output().find("qtmsg warning"), std::string::npos) << display.output();
}

INSTANTIATE_TEST_SUITE_P(Families, ServiceMenuFamily, testing::ValuesIn(FAMILIES),
                         [](const testing::TestParamInfo<Family> &info) { return std::string(info.param.name); });

// The domain list as the cabin's equipment and the login change: what the
// cabin offers rebuilds at once for network, audio, aqua and aroma, the rest
// at the next login.
struct EquipmentStep {
    const char *change;  // control lines joined by ';', or empty
    const char *login;   // a code to log in with again, or nullptr
    const char *list;
    const char *uv;
};

const EquipmentStep EQUIPMENT[] = {
    {"", LEVEL1_CODE, "0,1,2,3,4,5,6,7,8,9,10,11,12,13,15", "UV"},
    {"", LEVEL3_CODE, "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", "UV"},
    {"set SV_PILL_CONNECTIVITY 0", nullptr, "0,1,2,3,5,6,7,8,9,10,11,12,13,14,15,16", "UV"},
    {"set SV_PILL_CONNECTIVITY 2", nullptr, "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", "UV"},
    {"set SV_PILL_AUDIO_AVAILABLE 0;set SV_PILL_AQUA_COOL_AVAILABLE 0", nullptr,
     "0,1,2,3,4,7,8,9,10,11,12,13,14,15,16", "UV"},
    // Air conditioning and the display kind (here the red-light one) alone
    // change nothing until something rebuilds the list.
    {"set SV_PILL_AIRCON_AVAILABLE 0;set SV_PILL_OUTDISPLAY_TYPE 5", nullptr,
     "0,1,2,3,4,7,8,9,10,11,12,13,14,15,16", "UV"},
    {"set SV_PILL_AROMA_AVAILABLE 0", nullptr, "0,1,3,4,9,10,11,12,13,14,15,16", "Rotlicht"},
    {"set SV_PILL_OUTDISPLAY_TYPE 1", LEVEL1_CODE, "0,1,3,4,9,10,11,12,13,15", "UV"},
};

TEST(ServiceMenuDomains, FollowTheCabinAndTheLogin)
{
    Display display("t73innerscreen");
    ASSERT_TRUE(display.start()) << display.output();
    for (const EquipmentStep &step : EQUIPMENT) {
        SCOPED_TRACE(std::string(step.change) + " / " + (step.login ? step.login : "-"));
        display.controls(step.change);
        if (step.login) {
            // The login rebuilds the list from what the display has then.
            ASSERT_TRUE(display.caughtUp()) << display.probe();
            ASSERT_TRUE(display.login(step.login)) << display.probe();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_TRUE(display.waitFor(std::string("list=") + step.list + " uv=" + step.uv))
            << display.probe() << "\n" << display.output();
    }
}

// Exit asks centrald whether to save, save commits and syncs the clock and
// stays, and inactivity reverts; exit and inactivity log out and return.
struct Ending {
    const char *name;
    const char *tap;  // or nullptr: the cabin reports the user idle
    uint16_t command;
    int id;
    bool closes;
};

const Ending ENDINGS[] = {
    {"exit", "exitMouseArea", IPC_CMD_TRIGGER_ACTION, SV_SERVICE_MENU_ASK_SAVE, true},
    {"save", "saveMouseArea", IPC_CMD_COMMIT, -1, false},
    {"inactivity", nullptr, IPC_CMD_REVERT, -1, true},
};

class ServiceMenuEnding : public testing::TestWithParam<Ending>
{
};

TEST_P(ServiceMenuEnding, ReachesCentrald)
{
    const Ending &ending = GetParam();
    Display display("innerscreen");
    ASSERT_TRUE(display.start()) << display.output();
    ASSERT_TRUE(display.login(LEVEL3_CODE)) << display.probe();
    sim_journal_clear(display.sim());
    if (ending.tap) {
        ASSERT_TRUE(display.tap(ending.tap));
    } else {
        display.control("set SV_USER_INACTIVE_SM 1");
    }
    EXPECT_TRUE(sim_journal_wait(display.sim(), ending.command, ending.id, 1, STEP_TIMEOUT_MS));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_EQ(sim_journal_count(display.sim(), ending.command, ending.id), 1);
    EXPECT_EQ(sim_journal_count(display.sim(), IPC_CMD_LOGOUT), ending.closes ? 1 : 0);
    EXPECT_TRUE(display.waitFor(ending.closes ? "service=inactive main=active" : "service=active")) << display.probe();
    if (ending.command == IPC_CMD_COMMIT) {
        EXPECT_TRUE(display.output().find("all values commited") != std::string::npos);
        // The system clock goes to the real-time clock (the test build runs a stub that records it).
        if (std::string(CABIN_HWCLOCK).find("hwclock-stub") != std::string::npos) {
            waitUntil([&]() { return !display.hwclockCalls().empty(); });
            EXPECT_EQ(display.hwclockCalls(), "-f /dev/rtc0 -w\n");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, ServiceMenuEnding, testing::ValuesIn(ENDINGS),
                         [](const testing::TestParamInfo<Ending> &info) { return std::string(info.param.name); });

// A new level-1 code: typed twice on the numeric keyboard, validated through
// 367, then the one that logs in; neither the display nor the journal shows it.
TEST(ServiceCodeChange, NewCodeLogsIn)
{
    Display display("innerscreen");
    ASSERT_TRUE(display.start()) << display.output();
    ASSERT_TRUE(display.login(LEVEL3_CODE)) << display.probe();
    ASSERT_TRUE(display.tapIn("domainView", "domain13"));
    ASSERT_TRUE(display.tap("level1Button"));
    ASSERT_TRUE(display.waitFor("panels=serviceCodeChangeMenu")) << display.probe();
    sim_journal_clear(display.sim());
    ASSERT_TRUE(display.tap("mouseArea1"));
    ASSERT_TRUE(display.waitFor("keyboard=1"));
    ASSERT_TRUE(display.type("4711"));
    ASSERT_TRUE(sim_journal_wait(display.sim(), IPC_CMD_SET_STRING, SV_SERVICE_CODE_VALIDATION, 1, STEP_TIMEOUT_MS));
    // A different repeat sends nothing and keeps the page.
    ASSERT_TRUE(display.tap("mouseArea2"));
    ASSERT_TRUE(display.type("4712"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(sim_journal_count(display.sim(), IPC_CMD_SET_STRING, SV_SERVICE_CODE_LEVEL1), 0);
    EXPECT_TRUE(display.waitFor("panels=serviceCodeChangeMenu"));
    ASSERT_TRUE(display.tap("mouseArea2"));
    ASSERT_TRUE(display.type("4711"));
    ASSERT_TRUE(sim_journal_wait(display.sim(), IPC_CMD_SET_STRING, SV_SERVICE_CODE_LEVEL1, 1, STEP_TIMEOUT_MS));
    EXPECT_TRUE(display.waitFor("panels=miscServiceMenu")) << display.probe();
    for (const SimRequest &request : sim_journal(display.sim())) {
        if (request.command == IPC_CMD_SET_STRING &&
            (request.id == SV_SERVICE_CODE_VALIDATION || request.id == SV_SERVICE_CODE_LEVEL1)) {
            EXPECT_EQ(request.value, "***");
        }
    }
    const std::string output = display.output();
    EXPECT_EQ(output.find("4711"), std::string::npos) << output.substr(output.find("4711") - 300, 600);

    ASSERT_TRUE(display.tap("exitMouseArea"));
    ASSERT_TRUE(display.waitFor("service=inactive"));
    ASSERT_TRUE(display.login("4711")) << display.probe();
    EXPECT_TRUE(display.waitFor("list=0,1,2,3,4,5,6,7,8,9,10,11,12,13,15")) << display.probe();
}

// The version on a USB stick installed with one tap: progress, the new
// version, centrald's restart and the display back with it.
TEST(SoftwareUpdate, FromTheUsbStickToItsEnd)
{
    Display display("outerscreen");
    ASSERT_TRUE(display.start()) << display.output();
    ASSERT_TRUE(display.login(LEVEL3_CODE)) << display.probe();
    ASSERT_TRUE(display.tapIn("domainView", "domain13"));
    ASSERT_TRUE(display.waitFor("installed=3.2.1")) << display.probe();
    display.control("set SV_USB_SOFTWARE_VERSION 3.4.0");
    const int client = lastClient(display.sim());
    ASSERT_TRUE(display.tapIn("miscServiceMenu.scrollArea", "usbInstallButton")) << display.lastLine("at ");
    ASSERT_TRUE(sim_journal_wait(display.sim(), IPC_CMD_TRIGGER_ACTION, SV_USB_UPDATE_INSTALL, 1, STEP_TIMEOUT_MS));
    EXPECT_EQ(sim_journal_count(display.sim(), IPC_CMD_TRIGGER_ACTION, SV_USB_UPDATE_INSTALL), 1);
    // The notice counts up while the display reads it.
    ASSERT_TRUE(sim_journal_wait(display.sim(), IPC_CMD_GET_STRING, SV_ERROR_MESSAGE, 3, STEP_TIMEOUT_MS));
    EXPECT_TRUE(waitUntil([&]() { return lastClient(display.sim()) > client; }));
    EXPECT_EQ(stored(display, "SV_SOFTWARE_VERSION"), "3.4.0");
    EXPECT_TRUE(display.waitFor("installed=3.4.0 service=active")) << display.probe();
}

// Restart on one tap: centrald drops the connection and the display is back.
TEST(Restart, ConnectionDropsAndComesBack)
{
    Display display("stelodisplay");
    ASSERT_TRUE(display.start()) << display.output();
    ASSERT_TRUE(display.login(LEVEL3_CODE)) << display.probe();
    ASSERT_TRUE(display.tapIn("domainView", "domain13"));
    const int client = lastClient(display.sim());
    ASSERT_TRUE(display.tap("restartButton.touchArea"));
    ASSERT_TRUE(sim_journal_wait(display.sim(), IPC_CMD_TRIGGER_ACTION, SV_SYSTEM_RESTART, 1, STEP_TIMEOUT_MS));
    ASSERT_TRUE(sim_wait_clients(display.sim(), 1, STEP_TIMEOUT_MS));
    EXPECT_TRUE(waitUntil([&]() { return lastClient(display.sim()) > client; }));
    EXPECT_EQ(sim_journal_count(display.sim(), IPC_CMD_TRIGGER_ACTION, SV_SYSTEM_RESTART), 1);
    EXPECT_TRUE(display.waitFor("service=active panels=miscServiceMenu")) << display.probe();
}

// 200 more user-log records, some of them odd, reach the log page line by line.
TEST(LogPanel, ShowsEveryRecordOfALongLog)
{
    Display display("innerscreen");
    const char *const odd[] = {
        "log user 9 1765800000 level outside the table",
        "log user 1 -5 before the epoch",
        "log user 2 1765800001 \"quoted\" back\\\\slash %1 %2",
        "log user 3 1765800002 control\\x01\\x1fchars",
        "log user 1 1765800003 broken \\xff\\xfe utf-8",
        "log user 4 1765800004 ",
    };
    for (const char *line : odd)
        display.control(line);
    display.control("log user 1 1765800005 " + std::string(300, 'x'));
    for (int i = 0; i < 193; ++i)
        display.control("log user " + std::to_string(1 + i % 4) + " " + std::to_string(1765800100 + i) +
                        " Eintrag " + std::to_string(i));
    ASSERT_TRUE(display.start()) << display.output();
    ASSERT_TRUE(display.login(LEVEL3_CODE)) << display.probe();
    sim_journal_clear(display.sim());
    ASSERT_TRUE(display.tap("syslogArea"));
    EXPECT_TRUE(sim_journal_wait(display.sim(), IPC_CMD_TRIGGER_ACTION, SV_USERLOG_REFRESH, 1, STEP_TIMEOUT_MS));
    EXPECT_TRUE(display.waitFor("panels=serviceLogMenu logRows=203 logCurrent=202 logAtEnd=1")) << display.probe();
    EXPECT_TRUE(display.grab("innerscreen_log.png"));
    EXPECT_EQ(display.output().find("qtmsg warning"), std::string::npos) << display.output();
}

// The tube hours reset only after the button was held for two seconds.
TEST(OperatingHours, ResetNeedsItsHold)
{
    Display display("innerscreen");
    ASSERT_TRUE(display.start()) << display.output();
    ASSERT_TRUE(display.login(LEVEL3_CODE)) << display.probe();
    ASSERT_TRUE(display.tapIn("domainView", "domain10"));
    const Point reset = display.where("tubeResetButton.touchArea");
    ASSERT_GE(reset.x, 0);
    sim_journal_clear(display.sim());
    ASSERT_TRUE(display.shortHold(reset, "tubeResetTimer")) << display.probe();
    EXPECT_EQ(sim_journal_count(display.sim(), IPC_CMD_SET_LONG, SV_TUBE_OPERATING_TIME), 0);
    EXPECT_TRUE(display.fullHold(reset, "tubeResetTimer", [&]() {
        return sim_journal_wait(display.sim(), IPC_CMD_SET_LONG, SV_TUBE_OPERATING_TIME, 1, STEP_TIMEOUT_MS);
    })) << display.probe();
    const std::vector<SimRequest> journal = sim_journal(display.sim());
    int writes = 0;
    for (const SimRequest &request : journal) {
        if (request.command == IPC_CMD_SET_LONG && request.id == SV_TUBE_OPERATING_TIME) {
            EXPECT_EQ(request.value, "0");
            EXPECT_EQ(request.origin, uint32_t(ORIGIN_USER));
            ++writes;
        }
    }
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(display.waitFor("service=active"));
}

// The water mist's test cycle only after its two-second hold, its cycle
// time stepped, and an edited cabin aroma schedule written whole.
class ClimateService : public testing::TestWithParam<const char *>
{
};

TEST_P(ClimateService, HoldStepAndSchedule)
{
    Display display(GetParam());
    ASSERT_TRUE(display.start()) << display.output();
    ASSERT_TRUE(display.login(LEVEL3_CODE)) << display.probe();
    ASSERT_TRUE(display.tapIn("domainView", "domain6"));
    ASSERT_TRUE(display.waitFor("panels=aquaMenu")) << display.probe();
    sim_journal_clear(display.sim());
    ASSERT_TRUE(display.tapIn("aquaMenu.scrollArea", "aquaCycle.plusArea"));
    ASSERT_TRUE(sim_journal_wait(display.sim(), IPC_CMD_SET_FLOAT, SV_AQUA_AROMA_CYCLE_TIME, 1, STEP_TIMEOUT_MS));
    EXPECT_EQ(stored(display, "SV_AQUA_AROMA_CYCLE_TIME"), "120");

    Point button = display.where("aquaTestCycleButton.touchArea", 1000);
    for (int tries = 0; button.x < 0 && tries < 4; ++tries) {
        ASSERT_TRUE(display.scroll("aquaMenu.scrollArea", 200));
        button = display.where("aquaTestCycleButton.touchArea", 1000);
    }
    ASSERT_GE(button.x, 0) << display.probe();
    float before = 0;
    ASSERT_TRUE(sim_get_float(display.sim(), SV_AQUA_COOL_PERCENT_LEFT, &before));
    ASSERT_TRUE(display.shortHold(button, "aquaTestCycle")) << display.probe();
    EXPECT_EQ(sim_journal_count(display.sim(), IPC_CMD_TRIGGER_ACTION, SV_AQUA_COOL_TEST_CYCLE_START), 0);
    EXPECT_TRUE(display.fullHold(button, "aquaTestCycle", [&]() {
        return sim_journal_wait(display.sim(), IPC_CMD_TRIGGER_ACTION, SV_AQUA_COOL_TEST_CYCLE_START, 1,
                                STEP_TIMEOUT_MS);
    })) << display.probe();
    EXPECT_EQ(sim_journal_count(display.sim(), IPC_CMD_TRIGGER_ACTION, SV_AQUA_COOL_TEST_CYCLE_START), 1);
    float after = before;
    waitUntil([&]() {
        sim_get_float(display.sim(), SV_AQUA_COOL_PERCENT_LEFT, &after);
        return after < before;
    });
    EXPECT_LT(after, before);
    EXPECT_TRUE(display.grab(std::string(GetParam()) + "_aqua.png"));

    // Monday of the first row: the schedule written back whole, the empty
    // entry of the stored one left out. The standing cabin's panel covers
    // the list until "< Back".
    if (std::string(GetParam()) == "stelodisplay") {
        ASSERT_TRUE(display.tap("backMouseArea"));
    }
    ASSERT_TRUE(display.tapIn("domainView", "domain7"));
    ASSERT_TRUE(display.waitFor("panels=aromaMenu")) << display.probe();
    ASSERT_TRUE(display.tapIn("aromaMenu.scrollArea", "day0"));
    ASSERT_TRUE(sim_journal_wait(display.sim(), IPC_CMD_SET_STRING, SV_CABIN_AROMA_SCHEDULE, 1, STEP_TIMEOUT_MS));
    EXPECT_EQ(stored(display, "SV_CABIN_AROMA_SCHEDULE"), "6:30#9:0#30,17:0#21:30#96");
    for (const SimRequest &request : sim_journal(display.sim())) {
        const bool climate = request.id == SV_AQUA_AROMA_CYCLE_TIME || request.id == SV_CABIN_AROMA_SCHEDULE ||
                             request.id == SV_AQUA_COOL_TEST_CYCLE_START;
        if (climate && request.command != IPC_CMD_GET_FLOAT && request.command != IPC_CMD_GET_STRING) {
            EXPECT_EQ(request.origin, uint32_t(ORIGIN_USER)) << request.id;
        }
    }
    EXPECT_TRUE(display.grab(std::string(GetParam()) + "_aroma.png"));
    if (std::string(GetParam()) == "stelodisplay") {
        ASSERT_TRUE(display.tap("backMouseArea"));
    }
    ASSERT_TRUE(display.tapIn("domainView", "domain8"));
    ASSERT_TRUE(display.waitFor("panels=airconMenu")) << display.probe();
    EXPECT_TRUE(display.grab(std::string(GetParam()) + "_aircon.png"));
    EXPECT_EQ(display.output().find("qtmsg warning"), std::string::npos) << display.output();
}

INSTANTIATE_TEST_SUITE_P(Displays, ClimateService, testing::Values("innerscreen", "stelodisplay"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

}  // namespace
