// The UV and red-light panels end to end: each family's program against the
// stand-in, touched only through the X server's pointer, one run per road.
// Each step is a tap, a hold, a drag, a swipe, a change of the cabin or a
// picture of the window; what the panel sends is the run's list of user
// writes and actions in the journal, compared at the end with the table, so
// that a step expected to send nothing is also caught when it sends late.
#include <gtest/gtest.h>

#include <cmath>

#include "probed_cabin.h"

namespace {

// PICTURE: a grab of the panel as it shows, named after the step; with a
// target "#RRGGBB", once the window's pixel at `at` shows that colour.
enum Action { TAP, HOLD, DRAG, SWIPE, CABIN, PICTURE };

// A written value: stateval and the text the journal shows.
struct Write {
    uint16_t id;
    const char *value;
};

struct Step {
    const char *what;
    Action action;
    const char *target;  // a control of the probe's list, or "" for `at` in the window; PICTURE: see above
    Point at;            // from the control's centre (DRAG, SWIPE: the points the pointer passes)
    std::vector<Point> path;
    std::vector<std::string> lines;  // CABIN: control lines
    uint16_t read;                   // CABIN: a stateval the display reads again after them, or 0
    const char *shows;               // waited for before the step: probe fields, "" for none
    std::vector<Write> writes;       // what the step sends, in order
    const char *controls;            // waited for after the step: tokens of the control list
};

struct Road {
    const char *title;
    const char *name;
    Point background;
    bool portrait;  // the page turned by 270 degrees in the window
    std::vector<Step> steps;
    std::vector<std::string> environment = {};  // NAME=VALUE for the program
};

// The skin sensor's clip through the tile pipeline in software: a test
// picture passing an element named after the clip's place.
const char SENSOR_CLIP_PIPELINE[] =
    "AUSSEN_GST_PIPELINE=videotestsrc pattern=ball is-live=true ! queue name=\"%1%2\" ! videoconvert ! qtvideosink";

// Offsets in a level column (caption, then the ring of 250) and in the
// red-light columns (ring of 224), from the column's centre.
constexpr Point PLUS = {0, -44}, MINUS = {0, 124}, RED_PLUS = {0, -37}, RED_MINUS = {0, 117};
// The intensity choices of 250 by 250, from the centre.
constexpr Point MEDIUM = {0, 0}, INTENSIVE = {0, 87};
// The solar-angle control of 800 by 200: its touch area starts 50 in and 35
// down and is 700 by 115.
constexpr int SOLAR_X0 = -350, SOLAR_Y0 = -65, SOLAR_W = 700;

Point sunAt(double fraction, int dy)
{
    return {SOLAR_X0 + int(std::lround(fraction * SOLAR_W)), SOLAR_Y0 + dy};
}

// A click round a wheel's centre, at an angle clockwise from straight up.
Point wheelAt(double angle, int radius = 250)
{
    return {int(std::lround(radius * std::sin(angle))), int(std::lround(-radius * std::cos(angle)))};
}

// The outer solar-angle control of 840 by 300: its touch area starts 50 in
// and 35 down and is 740 by 215; only its middle 640, between the end
// ticks, counts.
Point outerSunAt(double fraction)
{
    return {int(std::lround(640 * fraction)) - 320, -15};
}

// The T73 outer page's left bar with three buttons of 264.
constexpr Point T73_OUTER_SELECT = {100, 399};
// In the window: the sensor memory's white reset disk (106 wide, 73 from
// the panel's right and 81 from its bottom) above its cross, and the white
// left border of the result dialog (66 in from the panel, from 400 down).
constexpr Point RESET_DISK = {954, 626}, RESULT_BORDER = {268, 573};
// Just right of the result dialog's "Verwerfen" (186 wide), over the reset
// disk beneath.
constexpr Point BESIDE_DISCARD = {103, 0};

const Road ROADS[] = {
    {"PlainInnerSunshine", "innerscreen", {180, 597}, false,
     {
         {"side bar Sunshine", TAP, "", {85, 99}, {}, {}, 0, "panels=general", {}, "intensityChoice~booster=247 booster~face=197"},
         {"Medium again", TAP, "intensityChoice", MEDIUM, {}, {}, 0, "", {}, ""},
         {"Intensiv", TAP, "intensityChoice", INTENSIVE, {}, {}, 0, "", {{58, "3"}}, ""},
         {"booster up", TAP, "booster", PLUS, {}, {}, 0, "", {{63, "2"}}, ""},
         {"face down", TAP, "face", MINUS, {}, {}, 0, "", {{65, "1"}}, ""},
         {"no booster", CABIN, "", {}, {}, {"set SV_PILL_GLIMORA 0"}, 0, "", {}, "intensityChoice~face=320 !booster@"},
         {"body tubes only", CABIN, "", {}, {}, {"set SV_DALI_FT_AVAILABLE 0"}, 0, "", {}, "intensityChoice@ !face@"},
     }},
    {"StandingCabinSunshine", "stelodisplay", {1020, 590}, true,
     {
         {"side bar Sunshine", TAP, "", {101, 75}, {}, {}, 0, "panels=general", {}, "intensityChoice booster"},
         {"Medium again", TAP, "intensityChoice", MEDIUM, {}, {}, 0, "", {}, ""},
         {"Intensiv", TAP, "intensityChoice", INTENSIVE, {}, {}, 0, "", {{58, "3"}}, ""},
         {"booster up", TAP, "booster", PLUS, {}, {}, 0, "", {{63, "1"}}, ""},
     }},
    {"T73Sunshine", "t73innerscreen", {210, 797}, false,
     {
         {"side bar Sun", TAP, "", {100, 98}, {}, {}, 0, "panels=general", {}, "solarAngle booster body face"},
         {"booster 2 to 3", TAP, "booster", PLUS, {}, {}, 0, "", {{63, "3"}, {64, "3"}}, ""},
         {"face minus at 1", TAP, "face", MINUS, {}, {}, 0, "", {}, ""},
         {"face minus held", HOLD, "face", MINUS, {}, {}, 0, "", {{65, "0"}}, ""},
         {"body up", TAP, "body", PLUS, {}, {}, 0, "", {{68, "3"}}, ""},
         {"sun dragged to a quarter, the right edge, then above", DRAG, "solarAngle", sunAt(0.5, 60),
          {sunAt(0.25, 60), sunAt(0.999, 60), sunAt(0.999, -20)}, {}, 0, "", {{61, "0.25"}, {61, "1"}}, ""},
         {"refused booster write", CABIN, "", {}, {}, {"fail error id=63 times=1"}, 0, "", {}, ""},
         {"booster refused", TAP, "booster", MINUS, {}, {}, 0, "", {{63, "2"}}, ""},
         {"booster after the refusal", TAP, "booster", MINUS, {}, {}, 0, "", {{63, "2"}, {64, "2"}}, ""},
     }},
    {"T73SelectAndLightProgrammes", "t73innerscreen", {210, 797}, false,
     {
         {"side bar Select", TAP, "", {100, 298}, {}, {}, 0, "panels=general", {}, "lucimetButton. lightButtons"},
         {"no previous programme", CABIN, "", {}, {}, {"set SV_UV_INTENSITY_PREVIOUS 0"}, SV_UV_INTENSITY_PREVIOUS, "", {}, "lucimetButton-"},
         {"Lucimet ignored", TAP, "lucimetButton", {0, 0}, {}, {}, 0, "", {}, ""},
         {"Miradel before", CABIN, "", {}, {}, {"set SV_UV_INTENSITY_PREVIOUS 9"}, SV_UV_INTENSITY_PREVIOUS, "", {}, "lucimetButton."},
         {"Lucimet", TAP, "lucimetButton", {0, 0}, {}, {}, 0, "", {{58, "9"}}, ""},
         {"Beauty Light", TAP, "lightButtons", {-75, 0}, {}, {}, 0, "", {{58, "8"}}, ""},
         {"Energizing Light", TAP, "lightButtons", {75, 0}, {}, {}, 0, "", {{58, "7"}}, ""},
         {"beauty body up", TAP, "beautyBody", PLUS, {}, {}, 0, "", {{63, "3"}}, ""},
         {"Select", PICTURE, "", {}, {}, {}, 0, "panels=select", {}, ""},
         // Without the skin sensor the page falls back to its first panel
         // and the same button opens Ravelle (the pictures at the end).
         {"no sensor", CABIN, "", {}, {}, {"set SV_PILL_SENSOR 0"}, SV_PILL_SENSOR, "", {}, ""},
         {"side bar Ravelle", TAP, "", {100, 298}, {}, {}, 0, "panels=general", {}, ""},
         {"Ravelle shown", CABIN, "", {}, {}, {}, 0, "panels=ravelle", {}, ""},
     }},
    {"RedInnerLight", "t73redinnerscreen", {210, 797}, false,
     {
         {"four programmes", CABIN, "", {}, {}, {}, 0, "panels=light", {},
          "buttonAntiAging~buttonPainRelief=220 buttonPainRelief~buttonSlimming=220 !buttonBeauty@ !buttonEnergizing@"},
         {"Slimming", TAP, "buttonSlimming", {0, 0}, {}, {}, 0, "", {{84, "5"}}, "buttonSlimming@"},
         {"Anti-Aging", TAP, "buttonAntiAging", {0, 0}, {}, {}, 0, "", {{84, "1"}}, ""},
         {"warmth 3 to 4", TAP, "warmth", RED_PLUS, {}, {}, 0, "", {{97, "4"}, {94, "4"}}, ""},
         {"red light down", TAP, "redlight", RED_MINUS, {}, {}, 0, "", {{91, "4"}, {88, "4"}}, ""},
         {"headlight on", TAP, "headlightSwitch", {0, -77}, {}, {}, 0, "", {{100, "1"}}, ""},
         {"refused warmth write", CABIN, "", {}, {}, {"fail error id=97 times=1"}, 0, "", {}, ""},
         {"warmth refused", TAP, "warmth", RED_PLUS, {}, {}, 0, "", {{97, "5"}}, ""},
         // Beyond the range the rings write on; centrald decides (the
         // stand-in keeps neither level).
         {"warmth at its maximum", CABIN, "", {}, {},
          {"set SV_FACE_WARMTH_INTENSITY 10", "set SV_BODY_WARMTH_INTENSITY 10"}, SV_FACE_WARMTH_INTENSITY, "", {}, "warmth#10"},
         {"warmth beyond it", TAP, "warmth", RED_PLUS, {}, {}, 0, "", {{97, "11"}, {94, "11"}}, ""},
         {"red light at 0", CABIN, "", {}, {}, {"set SV_FACE_RED_INTENSITY 0", "set SV_BODY_RED_INTENSITY 0"},
          SV_FACE_RED_INTENSITY, "", {}, "redlight#0"},
         {"red light below it", TAP, "redlight", RED_MINUS, {}, {}, 0, "", {{91, "4294967295"}, {88, "4294967295"}}, ""},
         {"six programmes", CABIN, "", {}, {}, {"set SV_PILL_UV_CODE 21"}, 0, "", {},
          "buttonAntiAging~buttonBeauty=152 buttonEnergizing~buttonSlimming=152"},
         {"Beauty", TAP, "buttonBeauty", {0, 0}, {}, {}, 0, "", {{84, "2"}}, ""},
         {"no headlight", CABIN, "", {}, {}, {"set SV_PILL_ST_FLAG 1"}, 0, "", {}, "!headlightSwitch@"},
     }},
    {"RedOuterWheels", "t73redouterscreen", {210, 797}, false,
     {
         {"four segments", CABIN, "", {}, {}, {}, 0, "panels=lightEu", {}, "segment1 segment3 segment5 segment6 !segment2@"},
         {"straight below", TAP, "wheelArea", wheelAt(M_PI), {}, {}, 0, "", {{84, "3"}}, "segment3+"},
         {"straight above", TAP, "wheelArea", wheelAt(0), {}, {}, 0, "", {{84, "1"}}, "segment1+"},
         {"FourSegments", PICTURE, "", {}, {}, {}, 0, "", {}, ""},
         // The shown wheel follows the front end centrald reports, also
         // when it reports it late.
         {"six segments", CABIN, "", {}, {}, {"set SV_PILL_UV_CODE 21"}, SV_PILL_UV_CODE, "", {}, "segment2 segment4"},
         {"between Energizing and Slimming", TAP, "wheelArea", wheelAt(3.66), {}, {}, 0, "panels=light",
          {{84, "1"}}, ""},
         {"Beauty", TAP, "wheelArea", wheelAt(1.0), {}, {}, 0, "", {{84, "2"}}, "segment2+ segment1@"},
         {"four segments again", CABIN, "", {}, {}, {"set SV_PILL_UV_CODE 11"}, SV_PILL_UV_CODE, "", {},
          "segment3 !segment2@"},
         {"straight below again", TAP, "wheelArea", wheelAt(M_PI), {}, {}, 0, "panels=lightEu", {{84, "3"}},
          "segment3+"},
     }},
};

// The outer displays' UV panels: a road of their own, the longest.
const Road OUTER_ROADS[] = {
    {"PlainOuterSunshine", "outerscreen", {210, 797}, false,
     {
         {"programmes at the start", CABIN, "", {}, {}, {}, 0, "panels=sunshine", {}, "sensitive. medium+ intensive."},
         {"Intensiv", TAP, "intensive", {0, 0}, {}, {}, 0, "", {{58, "3"}}, "intensive+"},
         {"no body tubes", CABIN, "", {}, {}, {"set SV_DALI_TUBES_AVAILABLE 0"}, 0, "", {},
          "sensitive- medium- intensive-"},
         {"dimmed Sensitiv", TAP, "sensitive", {0, 0}, {}, {}, 0, "", {}, ""},
     }},
    // The overlay's centre: over the upper part (from 10 above the panel to
    // the solar control's bottom at 310) or over the carousel (310 to 646).
    {"T73OuterPanels", "t73outerscreen", {210, 797}, false,
     {
         {"programmes at the start", CABIN, "", {}, {}, {}, 0, "panels=sunshine", {},
          "solarAngle slideshow=mt_capri medium+ !intensityInfo@"},
         {"Intensiv while Capri shows", TAP, "intensive", {0, 0}, {}, {}, 0, "", {{58, "3"}},
          "intensive+ slideshow=mt_bahamas intensityInfo^150 intensityInfo."},
         {"OverlayTop", PICTURE, "", {}, {}, {}, 0, "", {}, ""},
         {"overlay gone after its time", CABIN, "", {}, {}, {}, 0, "", {}, "!intensityInfo@"},
         {"swipe to the left", SWIPE, "slideshow", {100, 0}, {{-100, 0}}, {}, 0, "", {{58, "1"}},
          "sensitive+ slideshow=mt_monaco !intensityInfo@"},
         {"short swipe", SWIPE, "slideshow", {0, 0}, {{75, 0}}, {}, 0, "", {}, "slideshow=mt_monaco"},
         {"swipe to the right", SWIPE, "slideshow", {-100, 0}, {{100, 0}}, {}, 0, "", {{58, "3"}},
          "intensive+ slideshow=mt_bahamas !intensityInfo@"},
         {"sun dragged to a quarter, the end tick, then beside it", DRAG, "solarAngle", outerSunAt(0.5),
          {outerSunAt(0.25), outerSunAt(0.999), outerSunAt(-0.03)}, {}, 0, "", {{61, "0.25"}, {61, "1"}},
          "intensityInfo^478 intensityInfo."},
         {"OverlayOverTheCarousel", PICTURE, "", {}, {}, {}, 0, "", {}, ""},
         {"side bar Select", TAP, "", T73_OUTER_SELECT, {}, {}, 0, "", {}, "segment6. segment9. segment8. wheelArea"},
         {"right at 200", TAP, "wheelArea", wheelAt(M_PI / 2, 200), {}, {}, 0, "panels=select", {{58, "9"}}, "segment9+"},
         {"below at 100", TAP, "wheelArea", wheelAt(M_PI, 100), {}, {}, 0, "", {{58, "7"}}, "segment7+"},
         {"between two segments", TAP, "wheelArea", wheelAt(1.02, 200), {}, {}, 0, "", {}, ""},
         {"the centre", TAP, "wheelArea", {0, 0}, {}, {}, 0, "", {}, ""},
         {"ring right", TAP, "wheelArea", wheelAt(M_PI / 2, 340), {}, {}, 0, "", {}, "infoSelect infoBack segment7+"},
         {"wheel under the box", TAP, "wheelArea", wheelAt(M_PI, 100), {}, {}, 0, "", {}, ""},
         {"SelectInformation", PICTURE, "", {}, {}, {}, 0, "", {}, ""},
         {"Select", TAP, "infoSelect", {0, 0}, {}, {}, 0, "", {{58, "9"}}, "segment9+ !infoSelect@"},
         {"ring upper right", TAP, "wheelArea", wheelAt(0.5, 340), {}, {}, 0, "", {}, "infoBack"},
         {"Back", TAP, "infoBack", {0, 0}, {}, {}, 0, "", {}, "!infoBack@"},
         {"valid measurement", CABIN, "", {}, {}, {"set SV_SENSOR_STATUS 1", "set SV_SENSOR_MEASURE_REMAINING 125"}, 0,
          "", {}, "sensorMemory=02:05 resetButton"},
         {"SensorMemory", PICTURE, "#ffffff", RESET_DISK, {}, {}, 0, "", {}, ""},
         // The dialogs take every touch on them: none reaches the reset
         // button beneath.
         {"measuring", CABIN, "", {}, {}, {"set SV_SENSOR_REQUEST 1"}, 0, "", {}, "sensorBack resetButton"},
         {"dialog over the reset button", TAP, "resetButton", {0, 0}, {}, {}, 0, "", {}, ""},
         {"wheel under the dialog", TAP, "wheelArea", wheelAt(M_PI / 2, 200), {}, {}, 0, "", {}, ""},
         {"SensorMeasuring", PICTURE, "", {}, {}, {}, 0, "", {}, ""},
         {"dialog Back", TAP, "sensorBack", {0, 0}, {}, {}, 0, "", {{467, "0"}}, "!sensorBack@ resetButton"},
         {"measurement discarded", TAP, "resetButton", {0, 0}, {}, {}, 0, "", {{479, ""}}, "!sensorMemory@ !resetButton@"},
         {"successful result", CABIN, "", {}, {}, {"set SV_SENSOR_STATUS 1", "set SV_SENSOR_MEASURE_REMAINING 300"}, 0,
          "", {}, "discardButton resultTime=05:00 statusIcon=sensor_success resetButton"},
         {"beside Verwerfen", TAP, "discardButton", BESIDE_DISCARD, {}, {}, 0, "", {}, ""},
         {"SensorResult", PICTURE, "#ffffff", RESULT_BORDER, {}, {}, 0, "", {}, "discardButton"},
         {"Verwerfen", TAP, "discardButton", {0, 0}, {}, {}, 0, "", {{479, ""}, {467, "0"}}, "!discardButton@"},
         {"failed result", CABIN, "", {}, {}, {"set SV_SENSOR_STATUS 2", "set SV_SENSOR_MEASURE_REMAINING 300"}, 0, "",
          {}, "statusIcon=sensor_failure !discardButton@ !resultTime@"},
         {"SensorFailure", PICTURE, "#ffffff", RESULT_BORDER, {}, {}, 0, "", {}, ""},
         {"no sensor", CABIN, "", {}, {}, {"set SV_SENSOR_MEASURE_REMAINING 0", "set SV_PILL_SENSOR 0"}, SV_PILL_SENSOR,
          "", {}, ""},
         {"side bar Ravelle", TAP, "", T73_OUTER_SELECT, {}, {}, 0, "leftbar=Sun,Ravelle,Air", {},
          "energizing beauty wheelArea"},
         {"above at 100", TAP, "wheelArea", wheelAt(0, 100), {}, {}, 0, "panels=ravelle", {{58, "8"}}, "beauty+"},
         {"below at 100 on the halves", TAP, "wheelArea", wheelAt(M_PI, 100), {}, {}, 0, "", {{58, "7"}}, "energizing+"},
         {"ring of the halves", TAP, "wheelArea", wheelAt(M_PI / 2, 340), {}, {}, 0, "", {}, "infoSelect"},
         {"RavelleInformation", PICTURE, "", {}, {}, {}, 0, "", {}, ""},
         {"Select on the halves", TAP, "infoSelect", {0, 0}, {}, {}, 0, "", {{58, "8"}}, "beauty+ !infoSelect@"},
     },
     {SENSOR_CLIP_PIPELINE}},
};

// One control of the probe's list: centre and marks.
struct Shown {
    Point at = {-1, -1};
    std::string marks;
    std::string shows;  // the picture or the digits after "="
    std::string level;  // a ring's level after "#"
};

Shown shownControl(const std::string &controls, const std::string &name)
{
    std::istringstream entries(controls);
    for (std::string entry; std::getline(entries, entry, ';');) {
        const size_t atSign = entry.find('@');
        if (atSign == std::string::npos)
            continue;
        // NAME, its marks, then @X,Y and the picture.
        std::string head = entry.substr(0, atSign);
        std::string marks;
        while (!head.empty() && (head.back() == '+' || head.back() == '-')) {
            marks.insert(marks.begin(), head.back());
            head.pop_back();
        }
        if (head != name)
            continue;
        Shown shown;
        std::string rest = entry.substr(atSign + 1);
        const size_t hash = rest.find('#');
        if (hash != std::string::npos) {
            shown.level = rest.substr(hash + 1);
            rest.erase(hash);
        }
        const size_t comma = rest.find(',');
        shown.at.x = std::stoi(rest.substr(0, comma));
        shown.at.y = std::stoi(rest.substr(comma + 1));
        shown.marks = marks;
        const size_t equals = rest.find('=');
        if (equals != std::string::npos)
            shown.shows = rest.substr(equals + 1);
        return shown;
    }
    return {};
}

// Tokens: NAME or NAME@ (shown), !NAME@ (not shown), NAME+ or NAME- (shown
// with that mark), NAME. (shown without marks), A~B=N (B's centre N to the
// right of A's), NAME=TEXT (shown with that picture or those digits),
// NAME^N (its centre N down the window), NAME#N (a ring at level N).
bool controlsMatch(const std::string &controls, const std::string &tokens)
{
    std::istringstream words(tokens);
    for (std::string word; words >> word;) {
        const size_t tilde = word.find('~');
        const size_t equals = word.find('=');
        const size_t caret = word.find('^');
        const size_t hash = word.find('#');
        if (hash != std::string::npos) {
            if (shownControl(controls, word.substr(0, hash)).level != word.substr(hash + 1))
                return false;
            continue;
        }
        if (tilde != std::string::npos) {
            const Shown a = shownControl(controls, word.substr(0, tilde));
            const Shown b = shownControl(controls, word.substr(tilde + 1, equals - tilde - 1));
            if (a.at.x < 0 || b.at.x < 0 || std::abs(b.at.x - a.at.x - std::stoi(word.substr(equals + 1))) > 1)
                return false;
            continue;
        }
        if (equals != std::string::npos || caret != std::string::npos) {
            const size_t split = equals != std::string::npos ? equals : caret;
            const Shown shown = shownControl(controls, word.substr(0, split));
            const std::string wanted = word.substr(split + 1);
            if (shown.at.x < 0)
                return false;
            if (equals != std::string::npos ? shown.shows != wanted : std::abs(shown.at.y - std::stoi(wanted)) > 1)
                return false;
            continue;
        }
        const bool absent = word[0] == '!';
        std::string name = absent ? word.substr(1) : word;
        char mark = 0;
        bool unmarked = false;
        if (name.back() == '@') {
            name.pop_back();
        } else if (name.back() == '.') {
            unmarked = true;
            name.pop_back();
        } else if (name.back() == '+' || name.back() == '-') {
            mark = name.back();
            name.pop_back();
        }
        const Shown shown = shownControl(controls, name);
        if (absent != (shown.at.x < 0))
            return false;
        if (mark && shown.marks.find(mark) == std::string::npos)
            return false;
        if (unmarked && !shown.marks.empty())
            return false;
    }
    return true;
}

bool waitForControls(const Cabin &cabin, const std::string &tokens)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(STEP_TIMEOUT_MS);
    while (!controlsMatch(probeFields(cabin.lastProbe())["controls"], tokens)) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool userWrite(const SimRequest &request)
{
    const bool set = request.command == IPC_CMD_SET_INT || request.command == IPC_CMD_SET_BOOL ||
                     request.command == IPC_CMD_SET_FLOAT || request.command == IPC_CMD_TRIGGER_ACTION;
    return set && request.origin == ORIGIN_USER && request.id != SV_MAIN_PANEL_ACTIVE;
}

std::vector<SimRequest> userWrites(Sim *sim)
{
    std::vector<SimRequest> writes;
    for (const SimRequest &request : sim_journal(sim)) {
        if (userWrite(request))
            writes.push_back(request);
    }
    return writes;
}

bool sameValue(const SimRequest &request, const Write &write)
{
    if (request.command == IPC_CMD_SET_FLOAT)
        return std::fabs(std::stod(request.value) - std::stod(write.value)) < 0.01;
    return request.value == write.value;
}

std::string describe(const std::vector<SimRequest> &writes)
{
    std::string text;
    for (const SimRequest &request : writes)
        text += std::to_string(request.id) + "=" + request.value + " ";
    return text;
}

// Waits until the run has sent `count` user writes.
bool waitForWrites(Sim *sim, size_t count)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(STEP_TIMEOUT_MS);
    while (userWrites(sim).size() < count) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// A point given in the page's own axes, from a centre in the window.
Point offset(Point centre, Point by, bool portrait)
{
    return portrait ? Point{centre.x + by.y, centre.y - by.x} : Point{centre.x + by.x, centre.y + by.y};
}

int reads(Sim *sim, uint16_t id)
{
    return sim_journal_count(sim, IPC_CMD_GET_INT, id) + sim_journal_count(sim, IPC_CMD_GET_BOOL, id);
}

// The refusals the roads provoke, and the stop of a session no road starts.
std::vector<std::string> warningsBeyondRefusals(const std::string &standardError)
{
    std::vector<std::string> left;
    for (const std::string &line : unexpectedWarnings(standardError)) {
        if (line.find("Failed to set glimora level") == std::string::npos &&
            line.find("Failed to set face warmth intensity") == std::string::npos)
            left.push_back(line);
    }
    return left;
}

void drive(const Road &road)
{
    Cabin cabin(road.name, road.background);
    for (const std::string &entry : road.environment)
        cabin.addEnvironment(entry);
    ASSERT_TRUE(cabin.start()) << cabin.lastProbe();
    sim_journal_clear(cabin.sim());
    const std::string picture = std::string(UV_SCREENSHOT_DIR "/") + road.title;
    auto idlePicture = [&](const std::string &name) {
        return cabin.grabShowing(picture + "_" + name + ".png", road.background,
                                 standInColour(cabin.sim(), SV_COLOR_BG_GRADIENT_2));
    };
    std::vector<Write> expected;
    for (const Step &step : road.steps) {
        SCOPED_TRACE(step.what);
        if (*step.shows) {
            ASSERT_TRUE(cabin.waitFor(step.shows)) << step.shows << "\n" << cabin.lastProbe();
        }
        Point at = step.at;
        if (*step.target && step.action != PICTURE) {
            // Shown, and past its ring's debounce of the tap before, in the
            // program's own time.
            Shown shown;
            ASSERT_TRUE(waitUntil([&]() {
                return (shown = shownControl(probeFields(cabin.lastProbe())["controls"], step.target)).at.x >= 0;
            })) << step.target << "\n" << cabin.lastProbe();
            at = offset(shown.at, step.at, road.portrait);
        }
        const size_t before = expected.size();
        // What the page showed when the step began, for a step that fails.
        const std::string begun = cabin.lastProbe();
        expected.insert(expected.end(), step.writes.begin(), step.writes.end());
        switch (step.action) {
        case TAP:
            ASSERT_TRUE(cabin.click(at)) << cabin.lastProbe();
            break;
        case HOLD:
            // Held until the long press has written, then let go: the
            // release must not undo it.
            ASSERT_TRUE(cabin.press(at)) << cabin.lastProbe();
            EXPECT_TRUE(waitForWrites(cabin.sim(), expected.size())) << describe(userWrites(cabin.sim()));
            cabin.release();
            break;
        case DRAG: {
            ASSERT_TRUE(cabin.press(at)) << cabin.lastProbe();
            const Shown shown = shownControl(probeFields(cabin.lastProbe())["controls"], step.target);
            size_t sent = before;
            for (const Point &point : step.path) {
                cabin.move(offset(shown.at, point, road.portrait));
                // Each move inside the area sends once; wait for it before the next.
                if (sent < expected.size()) {
                    EXPECT_TRUE(waitForWrites(cabin.sim(), ++sent)) << describe(userWrites(cabin.sim()));
                }
            }
            cabin.release();
            break;
        }
        case SWIPE:
            ASSERT_TRUE(cabin.press(at)) << cabin.lastProbe();
            for (const Point &point : step.path)
                cabin.move(offset(at, point, road.portrait));
            cabin.release();
            break;
        case PICTURE:
            if (*step.target) {
                // Once the pixel at `at` shows the colour the step drew.
                EXPECT_TRUE(cabin.grabShowing(picture + "_" + step.what + ".png", step.at,
                                              uint32_t(std::stoul(step.target + 1, nullptr, 16))));
            } else {
                EXPECT_TRUE(idlePicture(step.what));
            }
            break;
        case CABIN: {
            const int readBefore = step.read ? reads(cabin.sim(), step.read) : 0;
            for (const std::string &line : step.lines) {
                std::string answer;
                ASSERT_TRUE(sim_control(cabin.sim(), line, &answer)) << line << ": " << answer;
            }
            // The page shows the value later, on its GUI thread: the step's
            // controls wait for that.
            if (step.read) {
                ASSERT_TRUE(sim_journal_wait(cabin.sim(), IPC_CMD_GET_INT, step.read, readBefore + 1, STEP_TIMEOUT_MS));
            }
            break;
        }
        }
        if (expected.size() > before) {
            EXPECT_TRUE(waitForWrites(cabin.sim(), expected.size()))
                << describe(userWrites(cabin.sim())) << "\nat the step's start: " << begun << "\nnow: "
                << cabin.lastProbe();
        }
        if (*step.controls) {
            EXPECT_TRUE(waitForControls(cabin, step.controls))
                << step.controls << "\n" << probeFields(cabin.lastProbe())["controls"];
        }
    }
    // A step that should send nothing and sends late shows here, out of order.
    const std::vector<SimRequest> writes = userWrites(cabin.sim());
    ASSERT_EQ(writes.size(), expected.size()) << describe(writes);
    for (size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i].id, expected[i].id) << describe(writes);
        EXPECT_TRUE(sameValue(writes[i], expected[i])) << describe(writes);
    }
    // The panel as the road left it, then in a session's high contrast.
    EXPECT_TRUE(idlePicture("idle"));
    std::string answer;
    ASSERT_TRUE(sim_control(cabin.sim(), "session start", &answer)) << answer;
    if (std::string(road.name).find("outer") == std::string::npos) {
        EXPECT_TRUE(cabin.waitFor("contrast=1")) << cabin.lastProbe();
        EXPECT_TRUE(cabin.grabShowing(picture + "_session.png", road.background,
                                      standInColour(cabin.sim(), SV_COLOR_BG_GRADIENT_2_HC)));
    }
    EXPECT_EQ(warningsBeyondRefusals(cabin.child().standardError()), std::vector<std::string>());
}

class UvRoad : public testing::TestWithParam<Road>
{
};

class OuterUvRoad : public testing::TestWithParam<Road>
{
};

TEST_P(UvRoad, PanelsSendWhatTheUserChose)
{
    drive(GetParam());
}

TEST_P(OuterUvRoad, PanelsSendWhatTheUserChose)
{
    drive(GetParam());
}

std::string roadTitle(const testing::TestParamInfo<Road> &info)
{
    return info.param.title;
}

INSTANTIATE_TEST_SUITE_P(Roads, UvRoad, testing::ValuesIn(ROADS), roadTitle);
INSTANTIATE_TEST_SUITE_P(Roads, OuterUvRoad, testing::ValuesIn(OUTER_ROADS), roadTitle);

}  // namespace
