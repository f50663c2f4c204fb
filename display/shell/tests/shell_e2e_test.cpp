// The inner displays end to end: each configuration's program under an X
// server of its own against the daemon stand-in, touched only through the
// X server's pointer. What the window shows is read from the probe lines the
// program prints and from grabs of the window; what it sends, from the
// stand-in's journal.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "probed_cabin.h"
#include "test_media.h"

namespace {

// One side-bar button of the table: where it is, and what choosing it shows
// (visible panels by object name, both bars' states) and reports to 386.
struct Choice {
    const char *bar;
    int button;
    Point at;
    const char *panels;
    uint32_t panelActive;
    const char *left;
    const char *right;
};

struct Inner {
    const char *name;
    int width;
    int height;
    Point start;
    Point stop;
    Point background;  // a pixel of the page's background at its gradient's far end
    bool showsTime;    // a panel with the session time is on the main page
    bool sessionReturns;  // a session start brings the main page back from a menu
    // Panels, left and right bar once the page has settled: ten idle seconds
    // after the start its fall-back marks the right bar's first button, and
    // a start on a busy machine can take that long, so the tests wait for it.
    const char *initial;
    std::vector<Choice> table;
    uint32_t fallBackPanel;       // the value the inactivity fall-back writes
    const char *fallBack;         // what it shows; nullptr: not waited for here
};

constexpr uint32_t PANEL_NONE = 0, PANEL_SUNSHINE = 1, PANEL_MUSIC = 2, PANEL_COMFORT = 3, PANEL_AIR = 5,
                   PANEL_STOP = 9, PANEL_SELECT = 10, PANEL_LIGHT = 12;

// Coordinates in the landscape window; the standing cabin's bar lies along
// the top edge, its pages turned by 270 degrees.
const Inner INNERS[] = {
    {"innerscreen", 1024, 600, {939, 300}, {939, 501}, {180, 597}, true, false,
     "panels=general left=inactive1 right=inactive1",
     {
         {"left", 0, {85, 99}, "sunshine", PANEL_SUNSHINE, "selected1", "inactive1"},
         {"right", 0, {939, 99}, "music", PANEL_MUSIC, "inactive1", "selected1"},
         {"left", 1, {85, 300}, "air", PANEL_AIR, "selected2", "inactive1"},
         {"left", 2, {85, 501}, "comfort", PANEL_COMFORT, "selected3", "inactive1"},
         {"right", 0, {939, 99}, "music", PANEL_MUSIC, "inactive3", "selected1"},
     },
     PANEL_NONE, nullptr},
    {"stelodisplay", 1024, 600, {716, 75}, {922, 75}, {1020, 590}, true, false,
     "panels=general left=- right=",
     {
         {"right", 0, {101, 75}, "sunshine", PANEL_SUNSHINE, "-", "selected1"},
         {"right", 1, {306, 75}, "music", PANEL_MUSIC, "-", "selected2"},
         {"right", 2, {511, 75}, "airaroma", PANEL_COMFORT, "-", "selected3"},
     },
     PANEL_NONE, nullptr},
    {"t73innerscreen", 1280, 800, {1180, 400}, {1180, 667}, {210, 797}, true, true,
     "panels=general left=inactive1 right=inactive1",
     {
         {"left", 0, {100, 98}, "sunshine", PANEL_SUNSHINE, "selected1", "inactive1"},
         {"right", 0, {1180, 132}, "music", PANEL_MUSIC, "inactive1", "selected1"},
         {"left", 1, {100, 298}, "select", PANEL_SELECT, "selected2", "inactive1"},
         {"left", 2, {100, 498}, "air", PANEL_AIR, "selected3", "inactive1"},
         {"left", 3, {100, 698}, "comfort", PANEL_COMFORT, "selected4", "inactive1"},
         {"right", 0, {1180, 132}, "music", PANEL_MUSIC, "inactive4", "selected1"},
     },
     PANEL_NONE, "panels=general left=inactive4 right=inactive1"},
    {"t73redinnerscreen", 1280, 800, {1180, 199}, {1180, 600}, {210, 797}, false, true,
     "panels=light left=selected1 right=",
     {
         {"left", 1, {100, 400}, "air", PANEL_AIR, "selected2", ""},
         {"left", 2, {100, 667}, "music", PANEL_MUSIC, "selected3", ""},
         {"left", 0, {100, 132}, "light", PANEL_LIGHT, "selected1", ""},
     },
     PANEL_LIGHT, nullptr},
};

std::string screenshot(const std::string &name, const char *moment)
{
    return std::string(SHELL_SCREENSHOT_DIR "/") + name + "_" + moment + ".png";
}

class InnerDisplay : public testing::TestWithParam<Inner>
{
};

// Start, the high-contrast session with its time, a refused second start and
// the stop held into the properties menu.
TEST_P(InnerDisplay, StartsAndStopsASessionFromItsSideBar)
{
    const Inner &inner = GetParam();
    Cabin cabin(inner.name, inner.background);
    ASSERT_TRUE(cabin.start()) << cabin.lastProbe();
    ASSERT_TRUE(cabin.waitFor(inner.initial)) << cabin.lastProbe();
    const std::string idle = screenshot(inner.name, "idle");
    EXPECT_TRUE(cabin.grabShowing(idle, inner.background, standInColour(cabin.sim(), SV_COLOR_BG_GRADIENT_2)))
        << std::hex << pixel(idle, inner.background);
    EXPECT_TRUE(cabin.waitFor("contrast=0"));

    // A stop without a session is refused, and still reported.
    sim_journal_clear(cabin.sim());
    ASSERT_TRUE(cabin.press(inner.stop)) << cabin.lastProbe();
    EXPECT_EQ(panelWritten(cabin.sim(), 1), std::to_string(PANEL_STOP));
    cabin.release();
    EXPECT_TRUE(cabin.waitForOutput("Tanning not started")) << cabin.child().standardError();
    EXPECT_EQ(sim_journal_count(cabin.sim(), IPC_CMD_TRIGGER_ACTION, SV_TANNING_STOP), 0);

    sim_journal_clear(cabin.sim());
    ASSERT_TRUE(cabin.click(inner.start)) << cabin.lastProbe();
    ASSERT_TRUE(sim_journal_wait(cabin.sim(), IPC_CMD_TRIGGER_ACTION, SV_TANNING_START, 1, STEP_TIMEOUT_MS))
        << cabin.child().standardError();
    const std::vector<SimRequest> journal = sim_journal(cabin.sim());
    const int action = journalIndex(journal, IPC_CMD_TRIGGER_ACTION, SV_TANNING_START);
    const int read = journalIndex(journal, IPC_CMD_GET_BOOL, SV_TANNING);
    EXPECT_EQ(journal[size_t(action)].origin, uint32_t(ORIGIN_USER));
    EXPECT_TRUE(read >= 0 && read < action);

    ASSERT_TRUE(cabin.waitFor("contrast=1")) << cabin.lastProbe();
    if (inner.showsTime) {
        // Elapsed time a few seconds into the session.
        ASSERT_TRUE(waitUntil([&]() {
            const std::string time = probeFields(cabin.lastProbe())["time"];
            return time.rfind('E', 0) == 0 && time >= "E00:03";
        })) << cabin.lastProbe();
    }
    const std::string session = screenshot(inner.name, "session");
    EXPECT_TRUE(cabin.grabShowing(session, inner.background, standInColour(cabin.sim(), SV_COLOR_BG_GRADIENT_2_HC)))
        << std::hex << pixel(session, inner.background);

    sim_journal_clear(cabin.sim());
    ASSERT_TRUE(cabin.click(inner.start)) << cabin.lastProbe();
    EXPECT_TRUE(cabin.waitForOutput("Tanning already started")) << cabin.child().standardError();

    // A short hold sends nothing: both timers still ran when the release
    // came, and both stopped by it.
    ASSERT_TRUE(cabin.shortHold(inner.stop)) << cabin.lastProbe();
    ASSERT_TRUE(cabin.waitFor("stopHold= runningAtRelease=stop,service")) << cabin.lastProbe();
    EXPECT_EQ(sim_journal_count(cabin.sim(), IPC_CMD_TRIGGER_ACTION, SV_TANNING_STOP), 0);
    EXPECT_EQ(sim_journal_count(cabin.sim(), IPC_CMD_SET_INT, SV_MAIN_PANEL_ACTIVE), 0);
    EXPECT_TRUE(cabin.waitFor("main=active properties=inactive")) << cabin.lastProbe();

    // Held on: the stop at the end of the first second, the properties menu
    // at the end of the third, with the press held throughout.
    ASSERT_TRUE(cabin.press(inner.stop)) << cabin.lastProbe();
    EXPECT_TRUE(sim_journal_wait(cabin.sim(), IPC_CMD_TRIGGER_ACTION, SV_TANNING_STOP, 1, STEP_TIMEOUT_MS));
    // Whatever the refused start had sent would stand before the stop.
    EXPECT_EQ(sim_journal_count(cabin.sim(), IPC_CMD_TRIGGER_ACTION, SV_TANNING_START), 0);
    EXPECT_EQ(panelWritten(cabin.sim(), 1), std::to_string(PANEL_STOP));
    EXPECT_TRUE(cabin.waitFor("main=inactive properties=active stopHold=")) << cabin.lastProbe();
    cabin.release();
    // The properties menu's place marks this display's service menu open.
    EXPECT_TRUE(sim_journal_wait(cabin.sim(), IPC_CMD_SET_BOOL, SV_INNER_SERVICE_MENU_ACTIVE, 1, STEP_TIMEOUT_MS));
    EXPECT_EQ(sim_journal_count(cabin.sim(), IPC_CMD_TRIGGER_ACTION, SV_TANNING_STOP), 1);
    EXPECT_TRUE(cabin.waitFor("contrast=0")) << cabin.lastProbe();

    // A session started while the properties menu is open.
    std::string answer;
    ASSERT_TRUE(sim_control(cabin.sim(), "session start", &answer)) << answer;
    EXPECT_TRUE(cabin.waitFor("contrast=1")) << cabin.lastProbe();
    if (inner.sessionReturns) {
        EXPECT_TRUE(cabin.waitFor("main=active properties=inactive")) << cabin.lastProbe();
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        EXPECT_TRUE(cabin.waitFor("main=inactive properties=active")) << cabin.lastProbe();
    }
    EXPECT_EQ(unexpectedWarnings(cabin.child().standardError()), std::vector<std::string>());
}

// Every side-bar button: the panels shown, both bars and the value reported
// to 386; on one configuration also the fall-back after ten idle seconds.
TEST_P(InnerDisplay, SideBarButtonsShowTheirPanelAndReportIt)
{
    const Inner &inner = GetParam();
    Cabin cabin(inner.name, inner.background);
    ASSERT_TRUE(cabin.start()) << cabin.lastProbe();
    ASSERT_TRUE(cabin.waitFor(inner.initial)) << cabin.lastProbe();
    sim_journal_clear(cabin.sim());
    int writes = 0;
    for (const Choice &choice : inner.table) {
        SCOPED_TRACE(std::string(choice.bar) + " button " + std::to_string(choice.button));
        ASSERT_TRUE(cabin.click(choice.at)) << cabin.lastProbe();
        const std::string expected = std::string("panels=") + choice.panels + " left=" + choice.left +
                                     " right=" + choice.right;
        EXPECT_TRUE(cabin.waitFor(expected)) << expected << "\n" << cabin.lastProbe();
        EXPECT_EQ(panelWritten(cabin.sim(), ++writes), std::to_string(choice.panelActive));
    }
    if (inner.fallBack) {
        EXPECT_TRUE(cabin.waitFor(inner.fallBack)) << cabin.lastProbe();
        EXPECT_EQ(panelWritten(cabin.sim(), ++writes), std::to_string(inner.fallBackPanel));
    }
    EXPECT_EQ(unexpectedWarnings(cabin.child().standardError()), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Configurations, InnerDisplay, testing::ValuesIn(INNERS),
                         [](const testing::TestParamInfo<Inner> &info) { return std::string(info.param.name); });

// A cabin that changes from its default, and what the page must make of it:
// a touch that writes to 386 or nothing, or marks the page shows by itself.
struct Variation {
    const char *title;
    const char *name;
    Point background;
    std::vector<std::string> lines;  // control lines changing the cabin
    std::vector<uint16_t> reads;     // the int statevals the display re-reads after them
    const char *ready;               // in the probe line once the page has them
    bool touch;
    Point at;
    int panelActive;     // after the touch: the value written to 386, -1 for none
    const char *shows;   // the probe fields then; nullptr: the page stays as it was
};

constexpr uint32_t PANEL_PLUS = 11;

const Variation VARIATIONS[] = {
    {"ValidSkinMeasurementKeepsSunAway", "t73innerscreen", {210, 797},
     {"set SV_SENSOR_STATUS 1", "set SV_SENSOR_MEASURE_REMAINING 200"},
     {SV_SENSOR_STATUS, SV_SENSOR_MEASURE_REMAINING}, "sensor=1/200", true, {100, 98}, -1, nullptr},
    {"WithoutSensorTheSecondButtonIsRavelle", "t73innerscreen", {210, 797}, {"set SV_PILL_SENSOR 0"},
     {SV_PILL_SENSOR}, "leftbar=Sun,Ravelle,Air,Comfort", true, {100, 298}, int(PANEL_PLUS),
     "panels=ravelle left=selected2"},
    {"WithoutAudioNoMusicButton", "innerscreen", {180, 597}, {"set SV_PILL_AUDIO_AVAILABLE 0"},
     {SV_PILL_AUDIO_AVAILABLE}, "rightbar=, ", true, {939, 99}, -1, nullptr},
    {"OuterDefaultPanelSelectsTheLightProgrammes", "t73outerscreen", {210, 797},
     {"set SV_OUTDISPLAY_DEFAULT_PANEL 2"}, {SV_OUTDISPLAY_DEFAULT_PANEL}, "left=selected2 right=", false, {0, 0}, -1,
     "left=selected2 right="},
    {"OuterDefaultPanelIgnoredWithoutMulti", "t73outerscreen", {210, 797},
     {"set SV_PILL_GLIMORA 1", "set SV_OUTDISPLAY_DEFAULT_PANEL 2"}, {SV_PILL_GLIMORA, SV_OUTDISPLAY_DEFAULT_PANEL},
     "leftbar=Sun,Air ", false, {0, 0}, -1, nullptr},
};

class CabinVariation : public testing::TestWithParam<Variation>
{
};

TEST_P(CabinVariation, MainPageFollowsTheCabin)
{
    const Variation &variation = GetParam();
    Cabin cabin(variation.name, variation.background);
    ASSERT_TRUE(cabin.start()) << cabin.lastProbe();
    for (const Inner &inner : INNERS) {
        if (variation.name == std::string(inner.name)) {
            ASSERT_TRUE(cabin.waitFor(inner.initial)) << cabin.lastProbe();
        }
    }
    // The page's marks and panels; the clock may turn meanwhile.
    const auto shown = [&cabin]() {
        auto fields = probeFields(cabin.lastProbe());
        return "panels=" + fields["panels"] + " left=" + fields["left"] + " right=" + fields["right"];
    };
    const std::string before = shown();
    sim_journal_clear(cabin.sim());
    for (const std::string &line : variation.lines) {
        std::string answer;
        ASSERT_TRUE(sim_control(cabin.sim(), line, &answer)) << line << ": " << answer;
    }
    for (uint16_t id : variation.reads)
        ASSERT_TRUE(sim_journal_wait(cabin.sim(), IPC_CMD_GET_INT, id, 1, STEP_TIMEOUT_MS)) << id;
    // The values reach the page on its GUI thread after the read.
    EXPECT_TRUE(waitUntil([&]() { return cabin.lastProbe().find(variation.ready) != std::string::npos; }))
        << variation.ready << "\n" << cabin.lastProbe();
    sim_journal_clear(cabin.sim());
    if (variation.touch) {
        ASSERT_TRUE(cabin.click(variation.at)) << cabin.lastProbe();
    }
    if (variation.panelActive >= 0) {
        EXPECT_EQ(panelWritten(cabin.sim(), 1), std::to_string(variation.panelActive));
    }
    if (variation.shows) {
        EXPECT_TRUE(cabin.waitFor(variation.shows)) << cabin.lastProbe();
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        EXPECT_EQ(shown(), before);
    }
    if (variation.panelActive < 0) {
        EXPECT_EQ(sim_journal_count(cabin.sim(), IPC_CMD_SET_INT, SV_MAIN_PANEL_ACTIVE), 0);
    }
    EXPECT_EQ(unexpectedWarnings(cabin.child().standardError()), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Cabins, CabinVariation, testing::ValuesIn(VARIATIONS),
                         [](const testing::TestParamInfo<Variation> &info) { return std::string(info.param.title); });

struct Outer {
    const char *name;
    const char *initial;  // both bars right after the start
    std::vector<Choice> table;  // panelActive unused: outer pages report nothing
    const char *fallBack;       // what the hidden demonstration writes to 386 when left alone
};

const Outer OUTERS[] = {
    {"outerscreen", "left=selected1 right=",
     {
         {"right", 1, {1180, 299}, "air", 0, "inactive1", "selected2"},
         {"left", 1, {100, 400}, "music", 0, "selected2", "inactive2"},
         {"left", 2, {100, 667}, "voice", 0, "selected3", "inactive2"},
         {"left", 0, {100, 132}, "sunshine", 0, "selected1", "inactive2"},
     },
     "0"},
    {"t73outerscreen", "left=selected1 right=",
     {
         {"right", 0, {1180, 132}, "music", 0, "inactive1", "selected1"},
         {"left", 1, {100, 399}, "select", 0, "selected2", "inactive1"},
         {"left", 2, {100, 666}, "air", 0, "selected3", "inactive1"},
         {"right", 2, {1180, 667}, "aqua", 0, "inactive3", "selected3"},
     },
     "0"},
    {"t73redouterscreen", "left=selected1 right=",
     {
         {"right", 0, {1180, 199}, "music", 0, "inactive1", "selected1"},
         {"right", 1, {1180, 600}, "voice", 0, "inactive1", "selected2"},
         {"left", 1, {100, 600}, "air", 0, "selected2", "inactive2"},
         {"left", 0, {100, 199}, "lightEu", 0, "selected1", "inactive2"},
     },
     "12"},
};

class OuterDisplay : public testing::TestWithParam<Outer>
{
};

// The outer main pages keep their normal colours during a session.
TEST_P(OuterDisplay, KeepsItsColoursDuringASession)
{
    const Outer &outer = GetParam();
    const Point background = {210, 797};
    Cabin cabin(outer.name, background);
    ASSERT_TRUE(cabin.start(false)) << cabin.child().standardError();
    const uint32_t normal = standInColour(cabin.sim(), SV_COLOR_BG_GRADIENT_2);
    EXPECT_TRUE(cabin.grabShowing(screenshot(outer.name, "idle"), background, normal));

    // The display has seen the session once it has read the tanning state
    // after the start.
    sim_journal_clear(cabin.sim());
    std::string answer;
    ASSERT_TRUE(sim_control(cabin.sim(), "session start", &answer)) << answer;
    ASSERT_TRUE(sim_journal_wait(cabin.sim(), IPC_CMD_GET_BOOL, SV_TANNING, 1, STEP_TIMEOUT_MS));
    bool tanning = false;
    ASSERT_TRUE(sim_get_bool(cabin.sim(), SV_TANNING, &tanning) && tanning);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::string session = screenshot(outer.name, "session");
    EXPECT_TRUE(cabin.grabShowing(session, background, normal)) << std::hex << pixel(session, background);
    EXPECT_EQ(unexpectedWarnings(cabin.child().standardError()), std::vector<std::string>());
}

// Each side-bar button marks its bar and clears the other; nothing is
// reported to 386 but the hidden demonstration page's fall-back to no
// panel, which ten seconds between two taps on a busy machine bring.
TEST_P(OuterDisplay, SideBarButtonsMarkTheirBar)
{
    const Outer &outer = GetParam();
    Cabin cabin(outer.name, {210, 797});
    ASSERT_TRUE(cabin.start()) << cabin.lastProbe();
    ASSERT_TRUE(cabin.waitFor(outer.initial)) << cabin.lastProbe();
    sim_journal_clear(cabin.sim());
    for (const Choice &choice : outer.table) {
        SCOPED_TRACE(std::string(choice.bar) + " button " + std::to_string(choice.button));
        ASSERT_TRUE(cabin.click(choice.at)) << cabin.lastProbe();
        const std::string expected = std::string("panels=") + choice.panels + " left=" + choice.left +
                                     " right=" + choice.right;
        EXPECT_TRUE(cabin.waitFor(expected)) << expected << "\n" << cabin.lastProbe();
    }
    for (const SimRequest &request : sim_journal(cabin.sim())) {
        if (request.command == IPC_CMD_SET_INT && request.id == SV_MAIN_PANEL_ACTIVE) {
            EXPECT_EQ(request.value, outer.fallBack);
        }
    }
    EXPECT_EQ(unexpectedWarnings(cabin.child().standardError()), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Configurations, OuterDisplay,
                         testing::ValuesIn(OUTERS),
                         [](const testing::TestParamInfo<Outer> &info) { return std::string(info.param.name); });

// A rectangle of the window and the colour role it shows throughout.
struct Band {
    const char *what;
    Point at;
    Point size;
    uint16_t role;
};

// The T73 outer display's carousel turns its outer places away under the
// side bars (200 wide, at both edges): where they pass, below the 300 high
// solar angle, both bars keep their white and their dividers (3 high, inset
// 25, under the left bar's 264 high buttons and the right bar's 265 and 264).
TEST(T73OuterCarousel, PassesUnderBothSideBars)
{
    Cabin cabin("t73outerscreen", {210, 797});
    ASSERT_TRUE(cabin.start()) << cabin.lastProbe();
    ASSERT_TRUE(cabin.waitFor("panels=sunshine left=selected1 right=")) << cabin.lastProbe();
    ASSERT_TRUE(waitUntil([&]() {
        return probeFields(cabin.lastProbe())["controls"].find("=mt_capri") != std::string::npos;
    })) << cabin.lastProbe();
    const Band bands[] = {
        {"left bar beside the panel", {176, 330}, {24, 290}, SV_COLOR_SIDEBAR},
        {"left divider under the second button", {150, 531}, {25, 3}, SV_COLOR_SIDEBAR_DIV},
        {"right bar beside the panel", {1080, 330}, {25, 290}, SV_COLOR_SIDEBAR},
        {"right divider under the second button", {1105, 532}, {25, 3}, SV_COLOR_SIDEBAR_DIV},
    };
    // Frames follow the page a little later.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const std::string picture = screenshot("t73outerscreen", "carousel");
    ASSERT_TRUE(cabin.grab(picture));
    for (const Band &band : bands) {
        SCOPED_TRACE(band.what);
        const uint32_t role = standInColour(cabin.sim(), band.role);
        const std::vector<uint32_t> colours = coloursIn(picture, band.at, band.size);
        ASSERT_FALSE(colours.empty()) << picture;
        std::vector<uint32_t> others;
        for (uint32_t colour : colours) {
            if (!closeColours(colour, role))
                others.push_back(colour);
        }
        EXPECT_EQ(others, std::vector<uint32_t>()) << std::hex << "beside " << role << " in " << picture;
    }
    EXPECT_EQ(unexpectedWarnings(cabin.child().standardError()), std::vector<std::string>());
}

// Roads through the climate and music panels, each in one run of a
// configuration's program. Steps, one a line:
//   bar X,Y PANEL     a side-bar button; the panel is then the one shown
//   touch X,Y         a touch at a point of the window
//   state FIELDS      the probe shows these fields
//   tap NAME          a control of the shown panel, where the probe puts it
//   write ID VALUE    the next write of that stateval, with origin 1
//   quiet ID          no further write of it
//   set LINE          a control line to the stand-in
//   level NAME N      the ring of that control shows level N
//   shows TOKEN       the probe's controls hold TOKEN (waited for up to 15 s),
//                     as NAME+@ (on or active), NAME-@ (dimmed), =PICTURE
//   grab NAME         a picture of the window
//   helper TITLE      the stand-in starts the audio helper on the private
//                     PulseAudio server (skipped without one) with a music
//                     file tagged TITLE; once it has answered the stand-in
//   sounds            one stream of the helper on the test sink, not corked
//   silent            the helper's stream corked or ended
//   sink DB           the test sink at that gain
struct Road {
    const char *title;
    const char *name;
    Point background;
    std::vector<std::string> steps;
};

const Road ROADS[] = {
    {"InnerAir", "innerscreen", {180, 597},
     {"bar 85,300 air", "grab air", "tap face.plus", "write 138 1", "tap body.plus", "write 141 1",
      "tap feet.plus", "write 144 1", "set set SV_FAN_FEET_LEVEL 10", "level feet 10", "tap feet.plus", "write 144 11",
      "tap feet.plus", "write 144 11", "tap feet.plus", "write 144 11", "tap feet.plus", "write 144 11",
      "shows =fuss_white", "tap feet.plus", "write 144 11", "shows =fuss_alt_white", "grab air_feet",
      "shows =fuss_white", "set session start", "state contrast=1 panels=air", "grab air_session"}},
    {"InnerComfort", "innerscreen", {180, 597},
     {"bar 85,501 comfort", "tap aqua.on", "write 118 2", "shows aqua+@", "tap aqua.on", "tap mist1", "write 118 1",
      "quiet 118", "tap aircon.on", "write 132 1", "shows aircon+@", "grab comfort", "set condensate 0",
      "shows aircon-@", "tap aircon.off", "quiet 132", "set session start", "state contrast=1 panels=comfort",
      "grab comfort_session"}},
    {"T73Air", "t73innerscreen", {210, 797},
     {"bar 100,498 air", "tap breeze1", "write 136 1", "tap breeze3", "write 136 3", "tap breeze7", "write 136 7",
      "shows breeze7+@", "tap breeze0", "write 136 0", "grab air", "set session start", "state contrast=1 panels=air",
      "grab air_session"}},
    {"T73Comfort", "t73innerscreen", {210, 797},
     {"bar 100,698 comfort", "tap spray", "write 131 1", "shows spray+@", "grab comfort_spray", "shows spray@",
      "tap mist3", "write 118 3", "grab comfort", "set session start", "state contrast=1 panels=comfort",
      "grab comfort_session"}},
    {"T73RedAir", "t73redinnerscreen", {210, 797},
     {"bar 100,400 air", "tap breeze1", "write 136 1", "tap breeze3", "write 136 3", "tap breeze7", "write 136 7",
      "tap breeze0", "write 136 0", "grab air", "set session start", "state contrast=1 panels=air",
      "grab air_session"}},
    {"OuterClimate", "outerscreen", {210, 797},
     {"bar 1180,99 aircon", "tap aircon1", "write 132 1", "grab aircon", "bar 1180,299 air", "tap air1",
      "write 136 1", "tap air2", "write 136 2", "tap air3", "write 136 3", "tap air0", "write 136 0", "grab air",
      "bar 1180,499 aroma", "tap aroma1", "write 103 1", "grab aroma", "bar 1180,699 aqua", "tap aqua1",
      "write 118 1", "grab aqua", "set set SV_AQUA_COOL_PERCENT_LEFT 0", "shows aqua2-@", "tap aqua2", "quiet 118",
      // The logo's service choice, its demonstration of the inner display
      // and there "Lüftung".
      "touch 640,770", "state choice=active", "grab choice", "touch 760,510",
      "state demo=active demox=0 panels=general",
      "bar 213,400 air", "tap body.plus", "write 141 1", "grab demo_air"}},
    {"T73OuterAir", "t73outerscreen", {210, 797},
     {"bar 100,666 air", "tap air1", "write 136 1", "tap air3", "write 136 3", "tap air7", "write 136 7",
      "grab air"}},
    {"T73RedOuterAir", "t73redouterscreen", {210, 797},
     {"bar 100,600 air", "tap air1", "write 136 1", "tap air2", "write 136 2", "tap air3", "write 136 3",
      "grab air"}},
    {"SteloAirAroma", "stelodisplay", {1020, 590},
     {"bar 511,75 airaroma", "tap air.plus", "write 141 1", "tap aroma.on", "write 103 1", "tap aqua.on",
      "write 118 2", "grab airaroma", "set session start", "state contrast=1 panels=airaroma",
      "grab airaroma_session"}},
};

// Each sets the cabin up for MP3 music at volume 4 of a standby maximum of
// 10, starts the helper, then opens the panel; a session comes last, with
// the panel chosen again in case the idle fall-back has hidden it.
const Road MUSIC_ROADS[] = {
    // The title's markup is shown as it stands; level 5 of the volume table
    // is -15 dB.
    {"InnerMusic", "innerscreen", {180, 597},
     {"set set SV_MP3_SELECTABLE 1", "set set SV_STANDBY_VOLUME_MAX 10", "set set SV_AUDIO_VOLUME 4",
      "helper <b>Lied</b> & Co", "bar 939,99 music", "grab music", "tap mp3", "write 175 18", "sounds",
      "shows track@512,323:%3Cb%3ELied%3C%2Fb%3E%20%26%20Co", "grab music_playing", "state panels=music outside=",
      "tap volume.plus", "write 168 5", "sink -15", "tap trackSelection", "write 169 0", "silent",
      "tap trackSelection", "write 169 1", "sounds", "set session start", "bar 939,99 music",
      "state contrast=1 panels=music", "grab music_session"}},
    // The strip's slider at the session's maximum of 10.
    {"T73RedMusic", "t73redinnerscreen", {210, 797},
     {"set set SV_MP3_SELECTABLE 1", "set set SV_STANDBY_VOLUME_MAX 10", "set set SV_MAX_VOLUME 10",
      "set set SV_AUDIO_VOLUME 4", "helper <b>Lied</b> & Co", "bar 100,667 music", "grab music", "tap mp3",
      "write 175 18", "sounds", "shows musik+@", "shows title@640,664:%3Cb%3ELied%3C%2Fb%3E%20%26%20Co",
      "shows =pause_innen_hor_white", "grab music_playing", "state panels=music outside=", "tap louder",
      "write 168 5", "sink -15", "tap play", "write 169 0", "silent", "shows =play_innen_hor_white", "tap play",
      "write 169 1", "sounds", "set session start", "bar 100,667 music", "state contrast=1 panels=music",
      "grab music_session"}},
    // A tap on the chosen music turns the audio off.
    {"SteloMusic", "stelodisplay", {1020, 590},
     {"set set SV_MP3_SELECTABLE 1", "set set SV_STANDBY_VOLUME_MAX 10", "set set SV_AUDIO_VOLUME 4",
      "helper <b>Lied</b> & Co", "bar 306,75 music", "grab music", "tap sourceChoice.choice2", "write 175 18",
      "sounds", "shows sourceChoice.choice2+@", "shows track@830,375:%3Cb%3ELied%3C%2Fb%3E%20%26%20Co",
      "grab music_playing", "state panels=music outside=", "tap volume.plus", "write 168 5", "sink -15",
      "tap trackSelection", "write 169 0", "silent", "tap trackSelection", "write 169 1", "sounds",
      "set session start", "bar 306,75 music", "state contrast=1 panels=music", "grab music_session",
      "tap sourceChoice.choice2", "write 175 0", "silent"}},
    // The outer panel has neither title nor volume; "Off" ends the music.
    {"OuterAudio", "outerscreen", {210, 797},
     {"set set SV_MP3_SELECTABLE 1", "helper <b>Lied</b> & Co", "bar 100,400 music", "grab music", "tap mp3",
      "write 175 18", "sounds", "shows musik+@", "grab music_playing", "state panels=music outside=", "tap off",
      "write 175 0", "silent", "shows off+@",
      // The demonstration's inner page and its music panel.
      "touch 640,770", "state choice=active", "touch 760,510", "state demo=active demox=0 panels=general",
      "bar 1067,199 music", "state panels=music outside=", "grab demo_music"}},
};

// The music panels of the other configurations, each opened from its side
// bar and in its outer display's demonstration, choosing MP3 (without the
// helper, so beside the roads above); and the T73 outer display's voice
// guidance, deaf until the cabin offers it.
const Road MUSIC_PANELS[] = {
    {"T73Music", "t73innerscreen", {210, 797},
     {"set set SV_MP3_SELECTABLE 1", "bar 1180,132 music", "grab music", "tap mp3", "write 175 18",
      "shows musik+@", "state panels=music outside=", "grab music_mp3", "set session start", "bar 1180,132 music",
      "state contrast=1 panels=music", "grab music_session"}},
    {"T73OuterAudio", "t73outerscreen", {210, 797},
     {"set set SV_MP3_SELECTABLE 1", "bar 1180,132 music", "grab music", "tap mp3", "write 175 18",
      "shows musik+@", "state panels=music outside=", "grab music_mp3", "touch 640,770", "state choice=active",
      "touch 640,710", "state demo=active demox=0", "bar 1180,132 music", "state panels=music outside=",
      "grab demo_music"}},
    {"T73RedOuterAudio", "t73redouterscreen", {210, 797},
     {"set set SV_MP3_SELECTABLE 1", "bar 1180,199 music", "grab music", "tap mp3", "write 175 18",
      "shows musik+@", "state panels=music outside=", "grab music_mp3", "touch 640,770", "state choice=active",
      "touch 640,710", "state demo=active demox=0", "bar 100,667 music", "state panels=music outside=",
      "grab demo_music"}},
    {"T73OuterVoice", "t73outerscreen", {210, 797},
     {"bar 1180,399 voice",
      "state panels=voice left=inactive1 right=selected2 tile=1 poster=voice_end.jpg clip=voice caption=Voice",
      "shows on-@", "shows off+-@", "grab voice_deaf", "tap on", "quiet 172", "set set SV_VOICE_SELECTABLE 1",
      "shows on@", "shows off+@", "tap on", "write 172 1", "shows on+@", "shows off@", "grab voice_on", "tap off",
      "write 172 0", "shows off+@", "state panels=voice outside=", "grab voice"}},
};

class ClimateRoad : public testing::TestWithParam<Road>
{
};

// On the private PulseAudio server, with the helper's /audio.
class MusicRoad : public testing::TestWithParam<Road>
{
};

class MusicPanel : public testing::TestWithParam<Road>
{
};

// The centre the probe gives a control of the shown panel, NAME[+][-]@X,Y;
// none while its ring (the control, or the one it is a half of) ignores
// taps after the last one, NAME~@.
Point controlAt(const std::string &probe, const std::string &name)
{
    const std::string controls = probeFields(probe)["controls"];
    const std::string owner = name.substr(0, name.find('.'));
    std::istringstream entries(controls);
    for (std::string entry; std::getline(entries, entry, ';');) {
        const size_t at = entry.find('@');
        if (at == std::string::npos)
            continue;
        const std::string flags = entry.substr(0, at);
        const std::string entryName = flags.substr(0, flags.find_last_not_of("+-~") + 1);
        if (entryName == owner && flags.find('~') != std::string::npos)
            return {-1, -1};
        if (entryName != name)
            continue;
        Point point;
        if (std::sscanf(entry.c_str() + at + 1, "%d,%d", &point.x, &point.y) == 2)
            return point;
    }
    return {-1, -1};
}

// The level the probe gives a control's ring, NAME...#LEVEL, or "".
std::string levelOf(const std::string &probe, const std::string &name)
{
    std::istringstream entries(probeFields(probe)["controls"]);
    for (std::string entry; std::getline(entries, entry, ';');) {
        const size_t at = entry.find('@'), hash = entry.find('#');
        const std::string flags = entry.substr(0, at);
        if (at != std::string::npos && hash != std::string::npos &&
            flags.substr(0, flags.find_last_not_of("+-~") + 1) == name)
            return entry.substr(hash + 1);
    }
    return "";
}

// The audio helper's media tree, generated for a road: one music file.
struct MusicMedia {
    std::string dir;
    bool make(const std::string &title)
    {
        char name[] = "/tmp/road_audio_XXXXXX";
        if (mkdtemp(name) == nullptr)
            return false;
        dir = name;
        std::filesystem::create_directories(dir + "/music");
        std::filesystem::create_directories(dir + "/relax");
        std::filesystem::create_directories(dir + "/user");
        // Quoted, blanks escaped, for the pipeline description of the tag
        // injector; 2000 buffers are 46 s, longer than the road.
        std::string tag = "\"";
        for (char c : title)
            tag += c == ' ' ? std::string("\\ ") : std::string(1, c);
        return media_make_mp3(dir + "/music/lied.mp3", tag + "\"", "", 2000);
    }
    ~MusicMedia()
    {
        std::error_code ignored;
        if (!dir.empty())
            std::filesystem::remove_all(dir, ignored);
    }
};

// A display's writes (origin 1) of a stateval so far, as journal entries;
// the audio helper reports the playing state too.
std::vector<SimRequest> writesOf(Sim *sim, uint16_t id)
{
    std::vector<SimRequest> writes;
    for (const SimRequest &request : sim_journal(sim)) {
        const bool write = request.command == IPC_CMD_SET_INT || request.command == IPC_CMD_SET_BOOL ||
                           request.command == IPC_CMD_SET_FLOAT || request.command == IPC_CMD_SET_STRING;
        if (write && request.id == id && request.origin == ORIGIN_USER)
            writes.push_back(request);
    }
    return writes;
}

// kind: the road's family, in the names of its pictures.
void walk(const Road &road, const std::string &kind)
{
    MusicMedia media;
    Cabin cabin(road.name, road.background);
    ASSERT_TRUE(cabin.start()) << cabin.lastProbe();
    sim_journal_clear(cabin.sim());
    std::map<int, size_t> seen;  // writes of each stateval already checked
    for (const std::string &step : road.steps) {
        SCOPED_TRACE(step);
        const size_t blank = step.find(' ');
        const std::string verb = step.substr(0, blank), rest = step.substr(blank + 1);
        if (verb == "bar") {
            Point at;
            char panel[32] = {};
            ASSERT_EQ(std::sscanf(rest.c_str(), "%d,%d %31s", &at.x, &at.y, panel), 3);
            ASSERT_TRUE(cabin.click(at)) << cabin.lastProbe();
            ASSERT_TRUE(cabin.waitFor(std::string("panels=") + panel)) << cabin.lastProbe();
        } else if (verb == "touch") {
            Point at;
            ASSERT_EQ(std::sscanf(rest.c_str(), "%d,%d", &at.x, &at.y), 2);
            ASSERT_TRUE(cabin.click(at)) << cabin.lastProbe();
        } else if (verb == "state") {
            ASSERT_TRUE(cabin.waitFor(rest)) << cabin.lastProbe();
        } else if (verb == "tap") {
            // Shown, and past its ring's debounce of the tap before, in the
            // program's own time.
            Point at{-1, -1};
            ASSERT_TRUE(waitUntil([&]() { return (at = controlAt(cabin.lastProbe(), rest)).x >= 0; }))
                << cabin.lastProbe();
            ASSERT_TRUE(cabin.click(at)) << cabin.lastProbe();
        } else if (verb == "write") {
            int id = 0;
            char value[64] = {};
            ASSERT_EQ(std::sscanf(rest.c_str(), "%d %63s", &id, value), 2);
            std::vector<SimRequest> writes;
            ASSERT_TRUE(waitUntil([&]() { return (writes = writesOf(cabin.sim(), uint16_t(id))).size() > seen[id]; }))
                << cabin.lastProbe();
            EXPECT_EQ(writes[seen[id]].value, value);
            ++seen[id];
        } else if (verb == "quiet") {
            const int id = std::stoi(rest);
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            EXPECT_EQ(writesOf(cabin.sim(), uint16_t(id)).size(), seen[id]);
        } else if (verb == "set") {
            std::string answer;
            ASSERT_TRUE(sim_control(cabin.sim(), rest, &answer)) << answer;
        } else if (verb == "level") {
            // A value set in the cabin reaches the page after its read.
            const size_t space = rest.find(' ');
            const std::string name = rest.substr(0, space), level = rest.substr(space + 1);
            EXPECT_TRUE(waitUntil([&]() { return levelOf(cabin.lastProbe(), name) == level; })) << cabin.lastProbe();
        } else if (verb == "shows") {
            EXPECT_TRUE(waitUntil(
                [&]() { return probeFields(cabin.lastProbe())["controls"].find(rest) != std::string::npos; }, 15000))
                << rest << "\n" << cabin.lastProbe();
        } else if (verb == "helper") {
            if (getenv("PULSE_SERVER") == nullptr)
                GTEST_SKIP() << "needs the private PulseAudio server that scripts/test.sh starts (PULSE_SERVER)";
            ASSERT_TRUE(media.make(rest));
            std::string answer;
            ASSERT_TRUE(sim_control(cabin.sim(), "audio-helper " AUDIO_HELPER_PATH " " + media.dir + " cabin_out",
                                    &answer))
                << answer;
            // The helper greets the stand-in's connection with a play, which
            // with no source clears the title.
            ASSERT_TRUE(waitUntil(
                [&]() {
                    for (const SimRequest &request : sim_journal(cabin.sim()))
                        if (request.id == SV_AUDIO_TRACK_NAME && request.origin == ORIGIN_AUDIO)
                            return true;
                    return false;
                },
                START_TIMEOUT_MS));
        } else if (verb == "sounds" || verb == "silent") {
            const auto done = [&]() {
                const std::vector<std::string> streams = sink_streams("cabin_out", "centrald-audio");
                return verb == "sounds" ? streams == std::vector<std::string>{"Corked: no"}
                                        : streams.empty() || streams == std::vector<std::string>{"Corked: yes"};
            };
            EXPECT_TRUE(waitUntil(done)) << run_command("pactl list sink-inputs");
        } else if (verb == "sink") {
            // PulseAudio's cubic volume of that amplitude.
            const long expected = std::lround(65536.0 * std::cbrt(std::pow(10.0, std::stod(rest) / 20.0)));
            EXPECT_TRUE(waitUntil([&]() { return std::labs(sink_volume_raw("cabin_out") - expected) <= 2; }))
                << sink_volume_raw("cabin_out") << " for " << expected;
        } else if (verb == "grab") {
            // Frames follow the values a little later.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            EXPECT_TRUE(cabin.grab(screenshot(road.name, (kind + "_" + rest).c_str())));
        } else {
            FAIL() << "unknown step";
        }
    }
    EXPECT_EQ(unexpectedWarnings(cabin.child().standardError()), std::vector<std::string>());
}

TEST_P(ClimateRoad, WritesWhatItsControlsAsk)
{
    walk(GetParam(), "climate");
}

TEST_P(MusicRoad, SoundsOnTheTestSink)
{
    walk(GetParam(), "road");
}

INSTANTIATE_TEST_SUITE_P(Configurations, ClimateRoad, testing::ValuesIn(ROADS),
                         [](const testing::TestParamInfo<Road> &info) { return std::string(info.param.title); });
TEST_P(MusicPanel, OpensFromItsSideBar)
{
    walk(GetParam(), "road");
}

INSTANTIATE_TEST_SUITE_P(Configurations, MusicPanel, testing::ValuesIn(MUSIC_PANELS),
                         [](const testing::TestParamInfo<Road> &info) { return std::string(info.param.title); });
INSTANTIATE_TEST_SUITE_P(Configurations, MusicRoad, testing::ValuesIn(MUSIC_ROADS),
                         [](const testing::TestParamInfo<Road> &info) { return std::string(info.param.title); });

}  // namespace
