// The date/time, network and MQTT pages end to end, one program run per
// configuration family: every step through the X server's pointer, what
// reaches centrald read from the stand-in's journal, what shows from the
// probe and from grabs. No pass phrase or password may show anywhere.
#include <gtest/gtest.h>

#include <ctime>

#include "service_display.h"

using namespace service_e2e;

namespace {

const char PASS_PHRASE[] = "sonnenschein";
const char WRONG_PASS_PHRASE[] = "regenwetter";
const char MQTT_PASSWORD[] = "brokergeheim";

struct Family {
    const char *name;
    bool portrait;  // the consent returns to the domain list alone
};

const Family FAMILIES[] = {{"innerscreen", false}, {"outerscreen", false}, {"stelodisplay", true}};
const std::map<int, const char *> PANELS = {{4, "wlanMenu"}, {12, "dateTimeMenu"}, {15, "mqttMenu"}};

// One road through one page per test, so that ctest runs them side by side.
class SettingsPages : public testing::Test
{
protected:
    void run(const Family &shape, void (SettingsPages::*road)())
    {
        family = shape;
        display = std::make_unique<Display>(family.name);
        ASSERT_TRUE(display->start()) << display->output();
        ASSERT_TRUE(display->login(LEVEL3_CODE)) << display->probe();
        (this->*road)();
    }

public:
    void dateAndTime();
    void networkThroughTheConsent();
    void mqttByKeyboard();

protected:

    void open(int domain)
    {
        scrollArea = std::string(PANELS.at(domain)) + ".scrollArea";
        ASSERT_TRUE(display->tapIn("domainView", "domain" + std::to_string(domain))) << display->probe();
    }

    // The one request of `command` on `id` since the journal was cleared:
    // its value, after checking it came from the user.
    std::string written(uint16_t command, int id)
    {
        EXPECT_TRUE(sim_journal_wait(display->sim(), command, id, 1, STEP_TIMEOUT_MS)) << command << " " << id;
        std::vector<SimRequest> requests;
        for (const SimRequest &request : sim_journal(display->sim())) {
            if (request.command == command && request.id == id)
                requests.push_back(request);
        }
        EXPECT_EQ(requests.size(), 1u) << command << " " << id;
        if (requests.empty())
            return "(none)";
        EXPECT_EQ(requests.front().origin, uint32_t(ORIGIN_USER));
        return requests.front().value;
    }

    // A date step as the signed difference it carries.
    int step(int id) { return int(int32_t(std::stoll(written(IPC_CMD_SET_INT, id)))); }

    // Clears the journal, then taps `target`, scrolled into the open
    // panel's view first when it is on the panel.
    void tapAndClear(const std::string &target, bool onPanel = false)
    {
        sim_journal_clear(display->sim());
        const bool tapped = onPanel ? display->tapIn(scrollArea, target) : display->tap(target);
        ASSERT_TRUE(tapped) << target << "\n" << display->lastLine("at ");
    }

    std::string shot(const char *what) const { return std::string(family.name) + "_" + what + ".png"; }

    // The consent's answer, and back on the network page.
    void answerConsent(const char *button)
    {
        ASSERT_TRUE(display->waitFor("panels=privacyConsent")) << display->probe();
        tapAndClear(button);
        if (family.portrait) {
            ASSERT_TRUE(display->waitFor("panels=")) << display->probe();
        } else {
            ASSERT_TRUE(display->waitFor("panels=wlanMenu")) << display->probe();
        }
    }

    void backToNetwork()
    {
        if (family.portrait)
            open(4);
        ASSERT_TRUE(display->waitFor("panels=wlanMenu")) << display->probe();
    }

    // Opens the join dialog of the first network (Studio) and types `phrase`.
    void typePassPhrase(const std::string &phrase)
    {
        ASSERT_TRUE(display->tapIn("wlanMenu.scrollArea", "network0")) << display->lastLine("at ");
        ASSERT_TRUE(display->waitFor("panels=wlanStatus pass=_")) << display->probe();
        ASSERT_TRUE(display->tap("passwordField"));
        ASSERT_TRUE(display->waitFor("keyboard=1"));
        ASSERT_TRUE(display->type(phrase)) << display->lastLine("at ");
        ASSERT_TRUE(display->waitFor("keyboard=0 pass=" + std::string(phrase.size(), '*'))) << display->probe();
    }

    Family family{};
    std::unique_ptr<Display> display;
    std::string scrollArea;
};

void SettingsPages::dateAndTime()
{
    open(12);
    ASSERT_TRUE(display->waitFor("panels=dateTimeMenu")) << display->probe();
    EXPECT_TRUE(display->grab(shot("datetime")));

    // Steps of one from the date and time shown, origin 1.
    const struct {
        const char *button;
        int id;
        int difference;
    } steps[] = {
        {"hourPlus", SV_DATE_ADJUST_HOUR, 1},   {"minuteMinus", SV_DATE_ADJUST_MINUTE, -1},
        {"monthBack", SV_DATE_ADJUST_MONTH, -1}, {"monthForward", SV_DATE_ADJUST_MONTH, 1},
        {"yearBack", SV_DATE_ADJUST_YEAR, -1},   {"yearForward", SV_DATE_ADJUST_YEAR, 1},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.button);
        tapAndClear(s.button, true);
        EXPECT_EQ(step(s.id), s.difference);
    }

    // The last cell is never in a month; cell 20 always is, with the day
    // 21 minus the weekday (Monday 0) of the first.
    tapAndClear("cal56", true);
    EXPECT_EQ(step(SV_DATE_ADJUST_DAY), 0);
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    std::tm first = today;
    first.tm_mday = 1;
    std::mktime(&first);
    tapAndClear("cal26", true);
    EXPECT_EQ(step(SV_DATE_ADJUST_DAY), 21 - (first.tm_wday + 6) % 7 - today.tm_mday);

    // The 12-hour switch waits for centrald; AM or PM shows after it.
    ASSERT_TRUE(display->waitFor("meridiem=-"));
    tapAndClear("hour12Switch", true);
    EXPECT_EQ(written(IPC_CMD_SET_BOOL, SV_DATE_FORMAT_12HOUR), "1");
    EXPECT_TRUE(display->waitFor(std::string("meridiem=") + (today.tm_hour < 12 ? "AM" : "PM"))) << display->probe();

    ASSERT_TRUE(display->tapIn("dateTimeMenu.scrollArea", "tzContinentCombo"));
    EXPECT_TRUE(display->grab(shot("datetime_regions")));
    // Entries well down both lists: the standing cabin's turned list opens
    // above its box, where there is room for them.
    ASSERT_TRUE(display->tap("option.Europe")) << display->lastLine("at ");
    ASSERT_TRUE(display->tapIn("dateTimeMenu.scrollArea", "tzCombo")) << display->lastLine("at ");
    EXPECT_TRUE(display->grab(shot("datetime_zones")));
    tapAndClear("option.Berlin");
    EXPECT_EQ(written(IPC_CMD_SET_STRING, SV_TIMEZONE), "Europe/Berlin");
    EXPECT_TRUE(display->waitFor("tz=Europe/Berlin")) << display->probe();

    display->control("set SV_NTP 0");
    ASSERT_TRUE(display->waitFor("ntp=false")) << display->probe();
    tapAndClear("ntpSwitch", true);
    EXPECT_EQ(written(IPC_CMD_SET_BOOL, SV_NTP), "1");
    EXPECT_TRUE(display->waitFor("ntp=true")) << display->probe();
    EXPECT_TRUE(display->grab(shot("datetime_set")));
    EXPECT_EQ(displayWarnings(display->output()), std::vector<std::string>()) << display->output();
}

void SettingsPages::networkThroughTheConsent()
{
    open(4);
    ASSERT_TRUE(display->waitFor("panels=wlanMenu count=Keine_Netzwerke_gefunden")) << display->probe();
    ASSERT_TRUE(display->tapIn("wlanMenu.scrollArea", "refreshButton.touchArea"));
    EXPECT_TRUE(sim_journal_wait(display->sim(), IPC_CMD_TRIGGER_ACTION, SV_WLAN_NETWORKS_REFRESH, 1, STEP_TIMEOUT_MS));
    ASSERT_TRUE(display->waitFor("count=4_Netzwerke_gefunden")) << display->probe();
    EXPECT_TRUE(display->grab(shot("network")));

    // The right pass phrase, accepted: ethernet on, then the network joined.
    typePassPhrase(PASS_PHRASE);
    EXPECT_TRUE(display->grab(shot("join_dialog")));
    ASSERT_TRUE(display->tap("connectButton"));
    ASSERT_TRUE(display->waitFor("panels=privacyConsent")) << display->probe();
    EXPECT_TRUE(display->grab(shot("consent")));
    answerConsent("acceptButton");
    EXPECT_EQ(written(IPC_CMD_SET_BOOL, SV_ETH_ENABLED), "1");
    EXPECT_EQ(written(IPC_CMD_SET_STRING, SV_WLAN_ESSID), "Studio");
    EXPECT_EQ(written(IPC_CMD_SET_STRING, SV_WLAN_PASSWORD), "***");
    backToNetwork();
    EXPECT_TRUE(display->waitFor("wifi=Verbunden joined=Studio")) << display->probe();
    EXPECT_TRUE(display->grab(shot("network_joined")));

    // A wrong one is accepted by the page and refused by the network.
    typePassPhrase(WRONG_PASS_PHRASE);
    ASSERT_TRUE(display->tap("connectButton"));
    answerConsent("acceptButton");
    backToNetwork();
    EXPECT_TRUE(display->waitFor("wifi=Keine_Verbindung")) << display->probe();

    // Refused: ethernet off, no network, no pass phrase.
    typePassPhrase(PASS_PHRASE);
    ASSERT_TRUE(display->tap("connectButton"));
    answerConsent("declineButton");
    EXPECT_EQ(written(IPC_CMD_SET_BOOL, SV_ETH_ENABLED), "0");
    EXPECT_EQ(written(IPC_CMD_SET_STRING, SV_WLAN_ESSID), "");
    EXPECT_EQ(written(IPC_CMD_SET_STRING, SV_WLAN_PASSWORD), "");
    backToNetwork();

    // "Abbrechen" writes nothing.
    typePassPhrase("abc");
    tapAndClear("cancelButton");
    ASSERT_TRUE(display->waitFor("panels=wlanMenu")) << display->probe();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(sim_journal_count(display->sim(), IPC_CMD_SET_STRING), 0);
    EXPECT_EQ(sim_journal_count(display->sim(), IPC_CMD_SET_BOOL), 0);

    // Ethernet: on through the consent, off without it.
    tapAndClear("ethernetButton", true);
    answerConsent("acceptButton");
    EXPECT_EQ(sim_journal_count(display->sim(), IPC_CMD_SET_BOOL, SV_ETH_ENABLED), 2);
    backToNetwork();
    EXPECT_TRUE(display->waitFor("eth=Verbunden")) << display->probe();
    tapAndClear("ethernetButton", true);
    EXPECT_EQ(written(IPC_CMD_SET_BOOL, SV_ETH_ENABLED), "0");
    EXPECT_TRUE(display->waitFor("panels=wlanMenu eth=Keine_Verbindung")) << display->probe();

    // Wi-Fi "Trennen": no network, no pass phrase.
    tapAndClear("wifiDisconnectButton", true);
    EXPECT_EQ(written(IPC_CMD_SET_STRING, SV_WLAN_ESSID), "");
    EXPECT_EQ(written(IPC_CMD_SET_STRING, SV_WLAN_PASSWORD), "");
    EXPECT_TRUE(display->waitFor("joined=-")) << display->probe();

    const std::string output = display->output();
    for (const char *secret : {PASS_PHRASE, WRONG_PASS_PHRASE})
        EXPECT_EQ(output.find(secret), std::string::npos) << secret;
    EXPECT_EQ(displayWarnings(output), std::vector<std::string>()) << output;
}

void SettingsPages::mqttByKeyboard()
{
    open(15);
    ASSERT_TRUE(display->waitFor("panels=mqttMenu mqtt=Nicht_konfiguriert mqttColor=#ffffff")) << display->probe();
    EXPECT_TRUE(display->grab(shot("mqtt_1")));
    // The stand-in reports the status the settings give: connected once
    // server, port and topic are set, an error for a user without password.
    const struct {
        const char *field;
        const char *entry;
        int id;
        const char *value;
        const char *shown;
    } fields[] = {
        {"serverField", "broker", SV_MQTT_SERVER, "broker", "mqtt=Nicht_konfiguriert"},
        {"portField", "1883", SV_MQTT_PORT, "1883", "mqtt=Nicht_konfiguriert"},
        {"topicField", "kabinen", SV_MQTT_TOPIC, "kabinen", "mqtt=OK mqttColor=#00ff00"},
        {"usernameField", "kabine", SV_MQTT_USERNAME, "kabine", "mqtt=Fehler mqttColor=#ff0000"},
        {"passwordField", MQTT_PASSWORD, SV_MQTT_PASSWORD, "***", "mqtt=OK pass=************"},
    };
    for (const auto &f : fields) {
        SCOPED_TRACE(f.field);
        ASSERT_TRUE(display->tapIn("mqttMenu.scrollArea", f.field)) << display->lastLine("at ");
        sim_journal_clear(display->sim());
        ASSERT_TRUE(display->waitFor("keyboard=1"));
        ASSERT_TRUE(display->type(f.entry)) << display->lastLine("at ");
        EXPECT_EQ(written(f.id == SV_MQTT_PORT ? IPC_CMD_SET_INT : IPC_CMD_SET_STRING, f.id), f.value);
        EXPECT_TRUE(display->waitFor(f.shown)) << display->probe();
        if (std::string(f.shown).find("Fehler") != std::string::npos) {
            EXPECT_TRUE(display->grab(shot("mqtt_2")));
        }
    }
    EXPECT_TRUE(display->grab(shot("mqtt_3")));
    display->control("set SV_MQTT_STATUS 0");
    EXPECT_TRUE(display->waitFor("mqtt=Nicht_verbunden mqttColor=#fec900")) << display->probe();
    EXPECT_TRUE(display->grab(shot("mqtt_0")));
    display->control("set SV_MQTT_STATUS 5");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(display->waitFor("mqtt=Nicht_verbunden mqttColor=#fec900")) << display->probe();

    const std::string output = display->output();
    EXPECT_EQ(output.find(MQTT_PASSWORD), std::string::npos);
    EXPECT_EQ(displayWarnings(output), std::vector<std::string>()) << output;
}

TEST_F(SettingsPages, DateAndTimeInner) { run(FAMILIES[0], &SettingsPages::dateAndTime); }
TEST_F(SettingsPages, DateAndTimeOuter) { run(FAMILIES[1], &SettingsPages::dateAndTime); }
TEST_F(SettingsPages, DateAndTimeStanding) { run(FAMILIES[2], &SettingsPages::dateAndTime); }
TEST_F(SettingsPages, NetworkInner) { run(FAMILIES[0], &SettingsPages::networkThroughTheConsent); }
TEST_F(SettingsPages, NetworkOuter) { run(FAMILIES[1], &SettingsPages::networkThroughTheConsent); }
TEST_F(SettingsPages, NetworkStanding) { run(FAMILIES[2], &SettingsPages::networkThroughTheConsent); }
TEST_F(SettingsPages, MqttInner) { run(FAMILIES[0], &SettingsPages::mqttByKeyboard); }
TEST_F(SettingsPages, MqttOuter) { run(FAMILIES[1], &SettingsPages::mqttByKeyboard); }
TEST_F(SettingsPages, MqttStanding) { run(FAMILIES[2], &SettingsPages::mqttByKeyboard); }

}  // namespace
