// The stand-in's cabin through the real client library: sessions, the skin
// sensor, error items, profiles, Wi-Fi, DALI, spray cycles, climate, network
// and the secrets the journal keeps out.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <unistd.h>
#include <vector>

#include "sim_test_support.h"

namespace {

constexpr uint32_t FEEDBACK_YES = 2;

class Cabin : public StandInTest {
protected:
    // The timing line makes one session second last 1 ms and gives 3 session seconds of
    // pre-tanning; sensor, test, scan, join and dali are delays in ms. A 1-minute session
    // therefore runs in about 60 ms, well inside the 3 s that eventually() allows.
    void SetUp() override
    {
        // The base set-up runs first because control() works on the sim it provides.
        StandInTest::SetUp();
        // A join waits for the pass phrase that follows the name: long
        // enough for two writes from a busy machine.
        control("timing second=1 pre=3 sensor=5 test=5 scan=5 join=300 dali=5");
    }

    // Fails the test when the line is refused, naming the line and the answer, but still returns
    // the answer so callers can compare it. Tests that expect a refusal call sim_control
    // themselves, since this helper would report the refusal as a failure.
    std::string control(const std::string &line)
    {
        std::string answer;
        EXPECT_EQ(sim_control(sim, line, &answer), 1) << line << ": " << answer;
        return answer;
    }
    // Starts the stand-in again with a configuration file of the cabins.
    void restart_with(const std::string &file)
    {
        // The client is closed before the server goes, and a new Sim starts on the same path, so
        // every value comes from the configuration file and none is left over from an earlier
        // case.
        client_close();
        sim_stop(sim);
        // sim_start applies the file's lines before the first client can connect and returns null
        // when a line is bad, which the assertion below reports with the file name.
        sim = sim_start(path.c_str(), (std::string(CABINS_DIR) + "/" + file).c_str());
        ASSERT_NE(sim, nullptr) << file;
        // The restarted server is a new Sim, so the fixture's timing line has to be given again.
        control("timing second=1 pre=3 sensor=5 test=5 scan=5 join=300 dali=5");
    }
    // Asks through the client until done() holds, for 3 s at most.
    template <typename Done>
    bool eventually(Done done)
    {
        // Polls every 2 ms up to 1500 times, which is 3 s. The check after the loop also counts a
        // condition that came true during the last sleep.
        for (int i = 0; i < 1500; i++) {
            if (done())
                return true;
            usleep(2000);
        }
        return done();
    }

    // Starts at UINT32_MAX so a failed read, already reported by the EXPECT with its id, does not
    // come back as a plausible 0.
    uint32_t read_int(uint16_t id)
    {
        uint32_t value = UINT32_MAX;
        EXPECT_EQ(client_get_int(id, &value), 1) << id;
        return value;
    }
    // client_get_bool writes a byte. Starting it at 2 makes a failed read come back as false,
    // because only a byte of 1 counts as true.
    bool read_bool(uint16_t id)
    {
        uint8_t value = 2;
        EXPECT_EQ(client_get_bool(id, &value), 1) << id;
        return value == 1;
    }
    // A failed read gives 0, which makes the tests' greater-than-zero checks fail.
    uint64_t read_long(uint16_t id)
    {
        uint64_t value = 0;
        EXPECT_EQ(client_get_long(id, &value), 1) << id;
        return value;
    }
    // NAN compares false with everything, so a failed read cannot pass any of the comparisons made
    // on the result.
    float read_float(uint16_t id)
    {
        float value = NAN;
        EXPECT_EQ(client_get_float(id, &value), 1) << id;
        return value;
    }
    // capacity passes the buffer size in. The buffer starts empty, so a failed read returns "".
    std::string read_string(uint16_t id)
    {
        char text[IPC_TEXT_SIZE] = "";
        uint64_t capacity = sizeof(text);
        EXPECT_EQ(client_get_string(id, text, &capacity), 1) << id;
        return text;
    }
    // Two reads: the first, with no buffer, only learns the length; the second fills a buffer of
    // that size. An empty value skips the second call. The vector is then cut to the length left
    // after the last call.
    std::vector<uint8_t> read_buffer(uint16_t id)
    {
        uint64_t length = 0;
        EXPECT_EQ(client_get_buffer(id, nullptr, &length), 1) << id;
        std::vector<uint8_t> bytes(length);
        if (length > 0) {
            EXPECT_EQ(client_get_buffer(id, bytes.data(), &length), 1) << id;
        }
        bytes.resize(length);
        return bytes;
    }
    // The ids announced since the last call.
    std::set<uint32_t> notifications()
    {
        // Drains with a zero timeout, so it never waits. Because the ids go into a set, count() on
        // the result is 0 or 1: an id announced several times still counts once.
        read_int(SV_LANGUAGE);  // brings every pending notification in
        uint32_t id;
        std::set<uint32_t> ids;
        while (client_get_next_changed(&id, 0) == 1)
            ids.insert(id);
        return ids;
    }
    // Waits for the next announcement of id.
    bool announced(uint32_t wanted)
    {
        // Waits up to 3 s for each next id and discards any other id it meets. It returns false
        // once 3 s pass with no announcement, so the discarded ids are lost to later calls.
        uint32_t id;
        while (client_get_next_changed(&id, 3000) == 1)
            if (id == wanted)
                return true;
        return false;
    }
};

// ---- sessions ---------------------------------------------------------------

struct SessionCase {
    // Names the case in SCOPED_TRACE output.
    const char *name;
    // Written to SV_MAX_TANNING_TIME; in session seconds the maximum is this times 60.
    uint32_t max_minutes;
    // Written to SV_POST_TANNING_DURATION; 0 means no run-on phase.
    uint32_t run_on_minutes;
    // When set, SV_TANNING_STOP ends the session instead of the maximum time.
    bool stop_early;
};

TEST_F(Cabin, SessionRunsThroughItsPhases)
{
    // A 20-minute maximum is 1200 session seconds, about 1.2 s at second=1. The early stop
    // therefore comes long before the maximum, and the other two cases end at exactly 60.
    const SessionCase cases[] = {
        {"ends at the maximum time, with run-on", 1, 1, false},
        {"ends at the maximum time, no run-on", 1, 0, false},
        {"stopped early, with run-on", 20, 1, true},
    };
    for (const SessionCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The settings go in through the sim directly, which announces them to the client;
        // notifications() below drains those announcements.
        sim_set_int(sim, SV_MAX_TANNING_TIME, c.max_minutes);
        sim_set_int(sim, SV_POST_TANNING_DURATION, c.run_on_minutes);
        sim_set_int(sim, SV_POST_TANNING_FAN_LEVEL, 2);
        // The count before the session, so the check after it can expect exactly one more.
        uint32_t sessions = read_int(SV_TANNING_COUNT);
        // Empties the queue so the final notifications() shows only what the session announced.
        notifications();

        ASSERT_EQ(client_trigger_action(SV_TANNING_START, ORIGIN_USER), 1);
        // With pre=3, SV_TANNING turns true once 3 session seconds of pre-tanning have passed.
        EXPECT_TRUE(eventually([&] { return read_bool(SV_TANNING); }));
        if (c.stop_early) {
            // The elapsed time counts up, announced as it goes.
            uint32_t first = read_int(SV_TANNING_ELAPSED);
            bool counted = false;
            for (int i = 0; i < 5 && !counted && announced(SV_TANNING_ELAPSED); i++)
                counted = read_int(SV_TANNING_ELAPSED) > first;
            EXPECT_TRUE(counted);
            // Lets at least 5 session seconds pass before the stop, so the count after the stop is
            // still well below 1200.
            EXPECT_TRUE(eventually([&] { return read_int(SV_TANNING_ELAPSED) >= 5; }));
            ASSERT_EQ(client_trigger_action(SV_TANNING_STOP, ORIGIN_USER), 1);
        }
        // The session is over only when both the tanning and the pre/post phase have ended, which
        // includes any run-on.
        EXPECT_TRUE(eventually([&] { return !read_bool(SV_TANNING) && !read_bool(SV_PRE_POST_TANNING); }));
        uint32_t elapsed = read_int(SV_TANNING_ELAPSED);
        // Early stop: fewer than max_minutes × 60 seconds, for example under 1200 for 20 minutes.
        // Otherwise exactly 60 for a 1-minute maximum.
        if (c.stop_early)
            EXPECT_LT(elapsed, c.max_minutes * 60);
        else
            EXPECT_EQ(elapsed, c.max_minutes * 60);
        EXPECT_EQ(read_int(SV_TANNING_COUNT), sessions + 1);
        EXPECT_FALSE(read_bool(SV_POST_TANNING));
        // The fans are back at 0 whether or not a run-on set them.
        EXPECT_EQ(read_int(SV_FAN_ALL_LEVEL), 0u);
        // Only a run-on sets the fans.
        EXPECT_EQ(notifications().count(SV_FAN_ALL_LEVEL), c.run_on_minutes > 0 ? 1u : 0u);
    }
}

TEST_F(Cabin, SessionBeginsWithThePreTanningPhaseAndThePreselection)
{
    // pre=100000 is 100000 session seconds, 100 s at 1 ms each. That keeps the session in
    // pre-tanning for the whole test.
    control("timing pre=100000");
    sim_set_int(sim, SV_MAX_TANNING_TIME, 20);
    sim_set_int(sim, SV_UV_PERFORMANCE_PRESELECTION, 3);
    sim_set_int(sim, SV_FAN_BODY_LEVEL_PRESEL, 2);
    ASSERT_EQ(client_trigger_action(SV_TANNING_START, ORIGIN_USER), 1);
    EXPECT_TRUE(eventually([&] { return read_bool(SV_PRE_POST_TANNING); }));
    EXPECT_FALSE(read_bool(SV_TANNING));
    EXPECT_FALSE(read_bool(SV_POST_TANNING));
    // The preselections set above show up as the live UV intensity and body fan level as soon as
    // pre-tanning begins.
    EXPECT_EQ(read_int(SV_UV_INTENSITY), 3u);
    EXPECT_EQ(read_int(SV_FAN_BODY_LEVEL), 2u);
    // Stop in the pre-tanning phase: no session took place.
    ASSERT_EQ(client_trigger_action(SV_TANNING_STOP, ORIGIN_USER), 1);
    EXPECT_TRUE(eventually([&] { return !read_bool(SV_PRE_POST_TANNING); }));
    // Stopping in pre-tanning does not count a session; the count stays at the 0 it starts with in
    // a fresh sim.
    EXPECT_EQ(read_int(SV_TANNING_COUNT), 0u);
}

TEST_F(Cabin, SessionStartsFromTheControlLine)
{
    sim_set_int(sim, SV_MAX_TANNING_TIME, 1);
    control("session start");
    EXPECT_TRUE(eventually([&] { return read_bool(SV_TANNING); }));
    control("session stop");
    EXPECT_TRUE(eventually([&] { return !read_bool(SV_TANNING); }));
}

// ---- skin sensor ------------------------------------------------------------

TEST_F(Cabin, SensorAnswersWithAMeasurement)
{
    struct Case {
        const char *name;
        uint32_t sensor_fitted;
        // true writes SV_SENSOR_REQUEST, false triggers SV_SENSOR_CALIBRATE.
        bool by_request;  // else by calibration
        // Final SV_SENSOR_STATUS: 1 for a measurement, 2 when no sensor is fitted.
        uint32_t status;
    };
    const Case cases[] = {
        {"request", 1, true, 1},
        {"calibration", 1, false, 1},
        {"request without sensor", 0, true, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim_set_int(sim, SV_PILL_SENSOR, c.sensor_fitted);
        // The reset brings the status back to 0, so the status that follows is this case's own and
        // not the previous case's.
        ASSERT_EQ(client_trigger_action(SV_SENSOR_RESET_MEASUREMENT, ORIGIN_USER), 1);
        EXPECT_EQ(read_int(SV_SENSOR_STATUS), 0u);
        if (c.by_request)
            ASSERT_EQ(client_set_bool(SV_SENSOR_REQUEST, 1, ORIGIN_USER), 1);
        else
            ASSERT_EQ(client_trigger_action(SV_SENSOR_CALIBRATE, ORIGIN_USER), 1);
        // Waits for the case's final status rather than for any change from 0.
        EXPECT_TRUE(eventually([&] { return read_int(SV_SENSOR_STATUS) == c.status; }));
        // Once answered, the request flag is false again, whether the request came through the
        // flag or through calibration.
        EXPECT_FALSE(read_bool(SV_SENSOR_REQUEST));
        if (c.status == 1) {
            EXPECT_GT(read_float(SV_SENSOR_DEBUG_R), 0.0f);
            EXPECT_GT(read_long(SV_SENSOR_DEBUG_TS), 0u);
            EXPECT_GT(read_int(SV_SENSOR_TANNING_TIME), 0u);
            // Valid for a while, counting down.
            EXPECT_TRUE(eventually([&] { return read_int(SV_SENSOR_MEASURE_REMAINING) < 290; }));
        }
    }
}

TEST_F(Cabin, SensorCheckAnswersAfterADelay)
{
    sim_set_int(sim, SV_PILL_SENSOR, 1);
    ASSERT_EQ(client_trigger_action(SV_SENSOR_CHECK_STATUS, ORIGIN_USER), 1);
    // The result turns true only after the delay set by the timing line (test=5), hence the wait.
    EXPECT_TRUE(eventually([&] { return read_bool(SV_SENSOR_CHECK_STATUS_RESULT); }));
    EXPECT_GT(read_long(SV_SENSOR_CHECK_TS), 0u);
}

// ---- error items ------------------------------------------------------------

TEST_F(Cabin, ErrorRaisedByControlLineIsClearedByTheAnswer)
{
    struct Case {
        const char *line;
        uint32_t type, user;
        const char *caption, *message;
        uint32_t feedback;
    };
    // TYPE and USER may be words or numbers: warn gives type 2 and err is also accepted as a type;
    // confirm gives user 3, yesno 4, reauth 6. Numbers stay as given. The text splits at the first
    // '|' into caption and message; with no '|' the message is empty.
    const Case cases[] = {
        {"error warn confirm Tür offen|Bitte die Tür schließen", 2, 3, "Tür offen", "Bitte die Tür schließen", 1},
        {"error 3 yesno Störung|Neu starten?", 3, 4, "Störung", "Neu starten?", 3},
        {"error laundry 5 Reinigung", 5, 5, "Reinigung", "", 1},
        {"error 9 reauth A|B", 9, 6, "A", "B", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // The error item is in place by the time control() returns, so the reads below need no
        // waiting.
        control(c.line);
        EXPECT_TRUE(read_bool(SV_ERROR_ACTIVE));
        EXPECT_EQ(read_int(SV_ERROR_TYPE), c.type);
        EXPECT_EQ(read_int(SV_ERROR_USER), c.user);
        EXPECT_EQ(read_string(SV_ERROR_TITLE), c.caption);
        EXPECT_EQ(read_string(SV_ERROR_MESSAGE), c.message);
        // Writing the case's feedback answers the item. Clearing it may take a moment, hence
        // eventually().
        ASSERT_EQ(client_set_int(SV_ERROR_FEEDBACK, c.feedback, ORIGIN_USER), 1);
        EXPECT_TRUE(eventually([&] { return !read_bool(SV_ERROR_ACTIVE); }));
    }
    // An item that no answer clears is removed by the error-clear line, with immediate effect.
    control("error err block Ohne Antwort");
    control("error-clear");
    EXPECT_FALSE(read_bool(SV_ERROR_ACTIVE));
    std::string answer;
    // An unknown type word fails the line. sim_control is called directly because control() would
    // record that as a test failure.
    EXPECT_EQ(sim_control(sim, "error nonsense 3", &answer), 0);
}

// ---- profiles ---------------------------------------------------------------

TEST_F(Cabin, EveryProfileSetsItsDisplayKindAndEquipment)
{
    struct Case {
        const char *file;
        uint32_t kind, sensor, glimora, fans, deko, connectivity, aircon;
    };
    // Each file restarts the sim. The .conf files give the same equipment as the .profile of their
    // display kind, with both red-light screens at kind 5.
    const Case cases[] = {
        {"novideo.profile", 1, 0, 0, 0, 0, 4, 0},
        {"video.profile", 2, 1, 1, 4, 1, 7, 1},
        {"stelo.profile", 3, 1, 1, 0, 2, 7, 1},
        {"t73.profile", 4, 1, 2, 4, 1, 7, 1},
        {"p58.profile", 5, 1, 1, 4, 1, 7, 1},
        {"innerscreen.conf", 2, 1, 1, 4, 1, 7, 1},
        {"outerscreen.conf", 2, 1, 1, 4, 1, 7, 1},
        {"stelodisplay.conf", 3, 1, 1, 0, 2, 7, 1},
        {"t73innerscreen.conf", 4, 1, 2, 4, 1, 7, 1},
        {"t73outerscreen.conf", 4, 1, 2, 4, 1, 7, 1},
        {"t73redinnerscreen.conf", 5, 1, 1, 4, 1, 7, 1},
        {"t73redouterscreen.conf", 5, 1, 1, 4, 1, 7, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // A failed restart stops the test here, so no later read runs against a null sim.
        restart_with(c.file);
        EXPECT_EQ(read_int(SV_PILL_OUTDISPLAY_TYPE), c.kind);
        EXPECT_EQ(read_int(SV_PILL_SENSOR), c.sensor);
        EXPECT_EQ(read_int(SV_PILL_GLIMORA), c.glimora);
        EXPECT_EQ(read_int(SV_PILL_FAN_CONFIGURATION), c.fans);
        EXPECT_EQ(read_int(SV_PILL_DEKO_AVAILABLE), c.deko);
        EXPECT_EQ(read_int(SV_PILL_CONNECTIVITY), c.connectivity);
        EXPECT_EQ(read_int(SV_PILL_AIRCON_AVAILABLE), c.aircon);
        // Every file gives software version 3.2.1.
        EXPECT_EQ(read_string(SV_SOFTWARE_VERSION), "3.2.1");
        // Decorative and white light and the backlights of every cabin.
        EXPECT_EQ(read_int(SV_DEKO_COLOR), 204u);
        EXPECT_EQ(read_string(SV_DEKO_SCHEDULE), "6:30#22:0#31,8:0#20:0#96");
        EXPECT_EQ(read_int(SV_DYNLIGHT_SHOW), 2u);
        EXPECT_EQ(read_int(SV_DEKO_WHITE_BRIGHTNESS), 128u);
        EXPECT_EQ(read_int(SV_BACKLIGHT_OUT), 80u);
        EXPECT_EQ(read_int(SV_BACKLIGHT_IN), 60u);
        // Music to choose, and room for the volume to go up and down.
        EXPECT_TRUE(read_bool(SV_MP3_SELECTABLE));
        EXPECT_EQ(read_int(SV_MAX_VOLUME), 10u);
        EXPECT_EQ(read_int(SV_STANDBY_VOLUME_MAX), 6u);
        // Both 5 and 3 are within the standby maximum of 6 and the maximum of 10, so each write is
        // kept whatever the session state.
        for (uint32_t step : {5u, 3u}) {
            ASSERT_EQ(client_set_int(SV_AUDIO_VOLUME, step, ORIGIN_USER), 1);
            EXPECT_EQ(read_int(SV_AUDIO_VOLUME), step);
        }
    }
    // The red-light profile gives the EU front end and the red headlight.
    EXPECT_EQ(read_int(SV_PILL_UV_CODE), 11u);
    EXPECT_EQ(read_int(SV_PILL_ST_FLAG), 2u);
    EXPECT_TRUE(read_bool(SV_RED_HEADLIGHT_SELECTABLE));
}

TEST_F(Cabin, LogRecordsComeFromTheConfiguration)
{
    // The log records come only from this configuration file.
    restart_with("t73innerscreen.conf");
    struct Case {
        uint16_t count_id, records_id, refresh_id;
        uint32_t count;
        uint8_t first_level;
        const char *first_text;
    };
    // Both logs hold 3 records from the file; the first user record is 10800 s (3 h) later than
    // the first system record.
    const Case cases[] = {
        {SV_SYSLOG_COUNT, SV_SYSLOG_MESSAGES, SV_SYSLOG_REFRESH, 3, 1, "centrald gestartet"},
        {SV_USERLOG_COUNT, SV_USERLOG_MESSAGES, SV_USERLOG_REFRESH, 3, 1, "Sitzung beendet nach 20 min"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first_text);
        notifications();
        ASSERT_EQ(client_trigger_action(c.refresh_id, ORIGIN_USER), 1);
        // A refresh announces the count once, even though it stays at 3.
        EXPECT_EQ(notifications().count(c.count_id), 1u);
        EXPECT_EQ(read_int(c.count_id), c.count);
        std::vector<uint8_t> records = read_buffer(c.records_id);
        // Each record is 256 bytes: the level in byte 0, a 64-bit time in bytes 8 to 15, the text
        // from byte 16, and a zero in byte 255.
        ASSERT_EQ(records.size(), c.count * 256);
        EXPECT_EQ(records[0], c.first_level);
        int64_t time = 0;
        // Going from byte 15 down to byte 8 and shifting in each byte reads the time as
        // little-endian, so byte 8 is the lowest.
        for (int i = 7; i >= 0; i--)
            time = (time << 8) | records[8 + i];
        EXPECT_EQ(time, 1765782000 + (c.count_id == SV_USERLOG_COUNT ? 10800 : 0));
        EXPECT_STREQ((const char *)&records[16], c.first_text);
        EXPECT_EQ(records[255], 0);
    }
    // The log line appends a user record of level 3. The count goes from 3 to 4 and the new record
    // starts at 3 × 256 = 768.
    control("log user 3 1765803600 Fehler mit \"Zeichen\" und %1");
    EXPECT_EQ(read_int(SV_USERLOG_COUNT), 4u);
    std::vector<uint8_t> records = read_buffer(SV_USERLOG_MESSAGES);
    ASSERT_EQ(records.size(), 4u * 256);
    EXPECT_EQ(records[3 * 256], 3);
}

// ---- Wi-Fi, ethernet, MQTT -------------------------------------------------

TEST_F(Cabin, WifiScanReturnsTheNetworksInReach)
{
    restart_with("t73innerscreen.conf");
    // The network list stays empty until a scan has run.
    EXPECT_TRUE(read_buffer(SV_WLAN_NETWORKS).empty());
    ASSERT_EQ(client_trigger_action(SV_WLAN_NETWORKS_REFRESH, ORIGIN_USER), 1);
    EXPECT_TRUE(eventually([&] { return !read_buffer(SV_WLAN_NETWORKS).empty(); }));
    std::vector<uint8_t> records = read_buffer(SV_WLAN_NETWORKS);
    // Four networks in records of 88 bytes: the name from byte 0, the signal in byte 80, and the
    // security as a little-endian 32-bit number in bytes 84 to 87.
    ASSERT_EQ(records.size(), 4u * 88);
    struct Expected {
        const char *name;
        uint8_t signal;
        int32_t security;
    };
    const Expected networks[] = {
        {"Studio", 82, 2}, {"Studio-Gast", 64, 0}, {"Nachbar WLAN", 31, 2}, {"<b>Bistro</b>", 12, 0}};
    for (int i = 0; i < 4; i++) {
        const uint8_t *record = &records[i * 88];
        EXPECT_STREQ((const char *)record, networks[i].name);
        EXPECT_EQ(record[80], networks[i].signal);
        // The top byte is widened to uint32_t before the shift by 24, so a byte of 0x80 or more
        // does not shift into the sign bit of an int.
        int32_t security = (int32_t)(record[84] | record[85] << 8 | record[86] << 16 | (uint32_t)record[87] << 24);
        EXPECT_EQ(security, networks[i].security);
    }
}

TEST_F(Cabin, WifiJoinNeedsTheRightPassPhrase)
{
    restart_with("t73innerscreen.conf");
    struct Case {
        const char *essid, *passphrase;
        uint32_t state;
    };
    // A join succeeds (state 1) only for a known network with its exact pass phrase; case counts,
    // so "Sonnenschein" fails. An open network takes the empty pass phrase. An unknown or empty
    // name fails (state 0).
    const Case cases[] = {
        {"Studio", "sonnenschein", 1}, {"Studio", "Sonnenschein", 0}, {"Studio-Gast", "", 1},
        {"Nachbar WLAN", "abendrot", 1}, {"Unbekannt", "sonnenschein", 0}, {"", "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.essid) + "/" + c.passphrase);
        // Each case starts from 9, a state no join produces, so any change shows that this case's
        // join attempt has finished.
        sim_set_int(sim, SV_WIFI_CONNECTION_STATE, 9);
        ASSERT_EQ(client_set_string(SV_WLAN_ESSID, c.essid, ORIGIN_USER), 1);
        ASSERT_EQ(client_set_string(SV_WLAN_PASSWORD, c.passphrase, ORIGIN_USER), 1);
        EXPECT_TRUE(eventually([&] { return read_int(SV_WIFI_CONNECTION_STATE) != 9; }));
        EXPECT_EQ(read_int(SV_WIFI_CONNECTION_STATE), c.state);
    }
}

TEST_F(Cabin, EthernetAndMqttStatusFollowTheSettings)
{
    // The connectivity value is set first; Ethernet then follows the enabled flag at once, with no
    // waiting.
    sim_set_int(sim, SV_PILL_CONNECTIVITY, 2);
    ASSERT_EQ(client_set_bool(SV_ETH_ENABLED, 1, ORIGIN_USER), 1);
    EXPECT_EQ(read_int(SV_ETH_CONNECTION_STATE), 1u);
    ASSERT_EQ(client_set_bool(SV_ETH_ENABLED, 0, ORIGIN_USER), 1);
    EXPECT_EQ(read_int(SV_ETH_CONNECTION_STATE), 0u);

    struct Case {
        const char *server;
        uint32_t port;
        const char *user, *password, *topic;
        uint32_t status;
    };
    // The expected status is 1 while server, port or topic is missing, 2 with a user name but no
    // password, and 3 when complete; an address with no user also gives 3.
    const Case cases[] = {
        {"", 8883, "", "", "cabin/1", 1},          {"broker.local", 0, "", "", "cabin/1", 1},
        {"broker.local", 8883, "", "", "", 1},     {"broker.local", 8883, "studio", "", "cabin/1", 2},
        {"broker.local", 8883, "studio", "pw", "cabin/1", 3}, {"10.0.0.5", 1883, "", "", "cabin/1", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.server) + ":" + std::to_string(c.port) + " " + c.user + " " + c.topic);
        // All five fields are written in every case, so no value from the previous case carries
        // over.
        ASSERT_EQ(client_set_string(SV_MQTT_SERVER, c.server, ORIGIN_USER), 1);
        ASSERT_EQ(client_set_int(SV_MQTT_PORT, c.port, ORIGIN_USER), 1);
        ASSERT_EQ(client_set_string(SV_MQTT_USERNAME, c.user, ORIGIN_USER), 1);
        ASSERT_EQ(client_set_string(SV_MQTT_PASSWORD, c.password, ORIGIN_USER), 1);
        ASSERT_EQ(client_set_string(SV_MQTT_TOPIC, c.topic, ORIGIN_USER), 1);
        EXPECT_EQ(read_int(SV_MQTT_STATUS), c.status);
    }
}

TEST_F(Cabin, JournalAndControlAnswersKeepSecretsOut)
{
    // Three values that the journal and the control answers must never show.
    const struct {
        uint16_t id;
        const char *secret;
    } secrets[] = {
        {SV_WLAN_PASSWORD, "sonnenschein"},
        {SV_MQTT_PASSWORD, "brokergeheim"},
        {SV_SERVICE_CODE_LEVEL1, "271828"},
    };
    for (const auto &s : secrets) {
        SCOPED_TRACE(s.secret);
        ASSERT_EQ(client_set_string(s.id, s.secret, ORIGIN_USER), 1);
        // The value is there for the display to read back.
        EXPECT_EQ(read_string(s.id), s.secret);
        std::string stored;
        ASSERT_EQ(sim_get_string(sim, s.id, &stored), 1);
        EXPECT_EQ(stored, s.secret);
        // The control line "get" answers "***" for these ids instead of the value.
        EXPECT_EQ(control("get " + std::to_string(s.id)), "***");
        std::string journal = control("journal");
        EXPECT_EQ(journal.find(s.secret), std::string::npos) << journal;
        // The journal is not cleared between cases, but each id is written once, so exactly one
        // masked entry is expected per id.
        int written = 0;
        for (const SimRequest &request : sim_journal(sim))
            if (request.id == s.id && request.command == IPC_CMD_SET_STRING) {
                EXPECT_EQ(request.value, "***");
                written++;
            }
        EXPECT_EQ(written, 1);
    }
}

// ---- DALI -------------------------------------------------------------------

TEST_F(Cabin, DaliBallastsTakeTheManualCommand)
{
    restart_with("t73innerscreen.conf");
    struct Case {
        uint32_t tube, address, data;
        bool answers;
    };
    // In this configuration tube 1 has ballasts at 5 and 9, tube 2 at 4 (5 is not there), and tube
    // 3 has no ballast at 1. A command to a missing ballast changes nothing.
    const Case cases[] = {{1, 5, 200, true}, {1, 9, 17, true}, {2, 4, 254, true}, {2, 5, 200, false}, {3, 1, 9, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.tube) + "/" + std::to_string(c.address));
        ASSERT_EQ(client_set_int(SV_DALI_MANUAL_CHANNEL, c.tube, ORIGIN_USER), 1);
        ASSERT_EQ(client_set_int(SV_DALI_MANUAL_ADDRESS, c.address, ORIGIN_USER), 1);
        ASSERT_EQ(client_set_int(SV_DALI_MANUAL_DATA, c.data, ORIGIN_USER), 1);
        ASSERT_EQ(client_trigger_action(SV_DALI_SEND, ORIGIN_USER), 1);
        // The bus takes the command after the answer to the action.
        std::string line = "dali-level " + std::to_string(c.tube) + " " + std::to_string(c.address), answer;
        if (c.answers)
            EXPECT_TRUE(eventually([&] { return sim_control(sim, line, &answer) && answer == std::to_string(c.data); }));
        else
            EXPECT_EQ(sim_control(sim, line, &answer), 0) << answer;
    }
}

TEST_F(Cabin, DaliTubeInitialisationAsksAndAssigns)
{
    restart_with("t73innerscreen.conf");
    // Tube 1 is the one being initialised.
    ASSERT_EQ(client_set_int(SV_DALI_MANUAL_SHOW_CHANNEL, 1, ORIGIN_USER), 1);
    ASSERT_EQ(client_trigger_action(SV_DALI_INIT_TUBE_START, ORIGIN_USER), 1);
    // The search fills the found list after a delay (dali=5) and ends at 3 devices.
    EXPECT_TRUE(eventually([&] { return read_int(SV_DALI_FOUND_DEVICES_COUNT) == 3; }));
    std::vector<uint8_t> found = read_buffer(SV_DALI_FOUND_DEVICES);
    ASSERT_EQ(found.size(), 64u);
    // The found list is 64 bytes of two-byte entries, here ballasts 5, 9 and 12, each followed by
    // a byte the test also checks.
    EXPECT_EQ(std::vector<uint8_t>(found.begin(), found.begin() + 8), (std::vector<uint8_t>{5, 0, 9, 1, 12, 0, 0, 0}));
    // No positions are assigned yet: 32 zero bytes.
    EXPECT_EQ(read_buffer(SV_DALI_INIT_PHYSICAL_ADDRESSES), std::vector<uint8_t>(32, 0));

    struct Step {
        uint8_t ballast, position;
        uint32_t feedback;
        std::vector<uint8_t> asked_start;  // listed while the lamp is tested
        uint32_t index;                    // the step, unchanged until the answer
        std::vector<uint8_t> physical_start, found_start;
    };
    // A "no" (feedback 3) assigns nothing. A yes assigns the position and removes the ballast's
    // entry from the found list, while the found count stays 3. After the second yes the list
    // reads 2 before 14, although 2 was tested later.
    const Step steps[] = {
        {9, 14, 3, {14, 0}, 0, {0}, {5, 0, 9, 1, 12, 0}},    // "no": nothing assigned
        {9, 14, FEEDBACK_YES, {14, 0}, 0, {14, 0}, {5, 0, 12, 0, 0}},
        {5, 2, FEEDBACK_YES, {14, 2, 0}, 1, {2, 14, 0}, {12, 0, 0}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(std::to_string(step.ballast) + " -> " + std::to_string(step.position));
        const uint8_t pair[2] = {step.ballast, step.position};
        // Writing a ballast and position pair opens a lamp test as an error item of type 6 and
        // user 4, which the feedback below answers.
        ASSERT_EQ(client_set_buffer(SV_DALI_INIT_MATCH_ADDRESS, pair, 2, ORIGIN_USER), 1);
        EXPECT_TRUE(eventually([&] { return read_bool(SV_ERROR_ACTIVE); }));
        EXPECT_EQ(read_int(SV_ERROR_TYPE), 6u);
        EXPECT_EQ(read_int(SV_ERROR_USER), 4u);
        EXPECT_EQ(read_int(SV_DALI_INIT_TEST_ADDRESS), step.position);
        std::vector<uint8_t> asked = read_buffer(SV_DALI_INIT_PHYSICAL_ADDRESSES);
        EXPECT_EQ(std::vector<uint8_t>(asked.begin(), asked.begin() + step.asked_start.size()), step.asked_start);
        EXPECT_EQ(read_int(SV_DALI_INIT_PHYSICAL_ADDRESS_INDEX), step.index);
        ASSERT_EQ(client_set_int(SV_ERROR_FEEDBACK, step.feedback, ORIGIN_USER), 1);
        EXPECT_TRUE(eventually([&] { return !read_bool(SV_ERROR_ACTIVE); }));
        // Once answered, the match pair and the test address go back to 0.
        EXPECT_EQ(read_buffer(SV_DALI_INIT_MATCH_ADDRESS), (std::vector<uint8_t>{0, 0}));
        EXPECT_EQ(read_int(SV_DALI_INIT_TEST_ADDRESS), 0u);
        std::vector<uint8_t> physical = read_buffer(SV_DALI_INIT_PHYSICAL_ADDRESSES);
        EXPECT_EQ(std::vector<uint8_t>(physical.begin(), physical.begin() + step.physical_start.size()),
                  step.physical_start);
        found = read_buffer(SV_DALI_FOUND_DEVICES);
        EXPECT_EQ(std::vector<uint8_t>(found.begin(), found.begin() + step.found_start.size()), step.found_start);
        EXPECT_EQ(read_int(SV_DALI_FOUND_DEVICES_COUNT), 3u);
    }
    // Two yes answers moved the index from 0 to 2.
    EXPECT_EQ(read_int(SV_DALI_INIT_PHYSICAL_ADDRESS_INDEX), 2u);
    ASSERT_EQ(client_trigger_action(SV_DALI_INIT_TUBE_CANCEL, ORIGIN_USER), 1);
}

// The show number and the backlights stay in their ranges: a step past an
// end leaves the end, and the display hears of it.
TEST_F(Cabin, ShowNumberAndBacklightsKeepTheirRanges)
{
    // The show number stays within 1 to 8 and the outer backlight within 0 to 100. 0xFFFFFFFF is
    // refused and the value stays.
    const struct {
        uint16_t id;
        uint32_t start, written, kept;
    } cases[] = {
        {SV_DYNLIGHT_SHOW, 1, 0, 1},           {SV_DYNLIGHT_SHOW, 8, 9, 8},
        {SV_DYNLIGHT_SHOW, 2, 3, 3},           {SV_BACKLIGHT_OUT, 0, 0xFFFFFFFF, 0},
        {SV_BACKLIGHT_OUT, 100, 101, 100},     {SV_BACKLIGHT_IN, 60, 59, 59},
        {SV_BACKLIGHT_IN, 0, 0xFFFFFFFF, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.written));
        // Setting the start value through the sim also announces it; the write below then starts
        // from a known value.
        sim_set_int(sim, c.id, c.start);
        ASSERT_EQ(client_set_int(c.id, c.written, ORIGIN_USER), 1);
        // A refused write is reported again as it was, so the client reads the kept value.
        EXPECT_TRUE(eventually([&] { return read_int(c.id) == c.kept; }));
    }
}

TEST_F(Cabin, DaliFirmwareListOfATube)
{
    restart_with("t73innerscreen.conf");
    const struct {
        uint32_t tube;
        const char *list;
    } cases[] = {{1, "5:2.4,9:1.8,12:2.4"}, {2, "3:2.4,4:0.0"}, {5, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tube);
        // "-" is a text no answer gives, so the wait below ends only when this case's answer has
        // arrived.
        sim_set_string(sim, SV_DALI_FW_VERSIONS, "-");
        ASSERT_EQ(client_set_int(SV_DALI_FW_CHANNEL, c.tube, ORIGIN_USER), 1);
        EXPECT_TRUE(eventually([&] { return read_string(SV_DALI_FW_VERSIONS) != "-"; }));
        EXPECT_EQ(read_string(SV_DALI_FW_VERSIONS), c.list);
    }
}

// ---- climate ----------------------------------------------------------------

TEST_F(Cabin, SprayTestCyclesUseUpTheSupplyAfterADelay)
{
    const struct {
        uint16_t action, supply, reset;
    } cases[] = {
        {SV_AROMA_TEST_CYCLE_START, SV_AROMA_PERCENT_LEFT, SV_AROMA_HISTORY_RESET},
        {SV_AQUA_COOL_TEST_CYCLE_START, SV_AQUA_COOL_PERCENT_LEFT, SV_AQUA_COOL_HISTORY_RESET},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        sim_set_float(sim, c.supply, 0.5f);
        // One test cycle, after its delay, takes 0.01 from a supply of 0.5, leaving 0.49.
        ASSERT_EQ(client_trigger_action(c.action, ORIGIN_USER), 1);
        EXPECT_TRUE(eventually([&] { return read_float(c.supply) < 0.5f; }));
        EXPECT_NEAR(read_float(c.supply), 0.49f, 1e-4);
        // The reset fills the supply back to 1.0 at once.
        ASSERT_EQ(client_trigger_action(c.reset, ORIGIN_USER), 1);
        EXPECT_EQ(read_float(c.supply), 1.0f);
    }
}

TEST_F(Cabin, SessionSpraysEveryCycle)
{
    sim_set_int(sim, SV_MAX_TANNING_TIME, 1);
    // A 30 s cycle over a 60 s session gives two spray cycles.
    sim_set_float(sim, SV_AQUA_AROMA_CYCLE_TIME, 30);
    sim_set_bool(sim, SV_AROMA_PRESELECTION, true);
    sim_set_int(sim, SV_AQUA_COOL_PRESELECTION, 2);
    sim_set_float(sim, SV_AROMA_PERCENT_LEFT, 0.5f);
    sim_set_float(sim, SV_AQUA_COOL_PERCENT_LEFT, 0.5f);
    ASSERT_EQ(client_trigger_action(SV_TANNING_START, ORIGIN_USER), 1);
    // The count reaching 1 shows that the session, about 60 ms at second=1, has ended.
    EXPECT_TRUE(eventually([&] { return read_int(SV_TANNING_COUNT) == 1; }));
    // 60 s at a 30 s cycle: two cycles, the mist at level 2.
    EXPECT_NEAR(read_float(SV_AROMA_PERCENT_LEFT), 0.48f, 1e-4);
    EXPECT_NEAR(read_float(SV_AQUA_COOL_PERCENT_LEFT), 0.46f, 1e-4);
}

TEST_F(Cabin, AirconNeedsItsCondensateSwitch)
{
    sim_set_int(sim, SV_PILL_AIRCON_AVAILABLE, 1);
    const struct {
        const char *condensate;
        bool on;
    } cases[] = {{"1", true}, {"0", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.condensate);
        // The condensate line sets the switch state that the air conditioning write depends on.
        control(std::string("condensate ") + c.condensate);
        // The write succeeds even when it is not kept, so only the read shows whether the air
        // conditioning came on.
        ASSERT_EQ(client_set_bool(SV_AIRCON, 1, ORIGIN_USER), 1);
        EXPECT_EQ(read_bool(SV_AIRCON), c.on);
    }
    // A full condensate tank switches a running air conditioning off.
    control("condensate 1");
    ASSERT_EQ(client_set_bool(SV_AIRCON, 1, ORIGIN_USER), 1);
    // Turning the switch to 0 turns off air conditioning that is running, with no write from the
    // client.
    control("condensate 0");
    EXPECT_FALSE(read_bool(SV_AIRCON));
}

TEST_F(Cabin, ContinuousMistTestSpraysUntilSwitchedOff)
{
    sim_set_float(sim, SV_AQUA_COOL_PERCENT_LEFT, 0.5f);
    ASSERT_EQ(client_set_bool(SV_AQUA_COOL_TEST_MODE, 1, ORIGIN_USER), 1);
    // In continuous test mode the supply falls for as long as the mode stays on; going below 0.475
    // shows more than one step of use.
    EXPECT_TRUE(eventually([&] { return read_float(SV_AQUA_COOL_PERCENT_LEFT) < 0.475f; }));
    ASSERT_EQ(client_set_bool(SV_AQUA_COOL_TEST_MODE, 0, ORIGIN_USER), 1);
    const float left = read_float(SV_AQUA_COOL_PERCENT_LEFT);
    // 50 ms with no change shows that switching the mode off stopped the use.
    usleep(50000);
    EXPECT_EQ(read_float(SV_AQUA_COOL_PERCENT_LEFT), left);
}

// Fan levels beyond 0 to 10, red-light and warmth intensities beyond 0 to
// the cabin's maximum and negative spray times are not kept: the value stays
// and its change is reported again.
TEST_F(Cabin, OutOfRangeValuesAreNotKept)
{
    // The maxima set here are the bounds: face red 10, body red 8, face warmth 10, body warmth 6.
    sim_set_int(sim, SV_FACE_RED_INTENSITY_MAX, 10);
    sim_set_int(sim, SV_BODY_RED_INTENSITY_MAX, 8);
    sim_set_int(sim, SV_FACE_WARMTH_INTENSITY_MAX, 10);
    sim_set_int(sim, SV_BODY_WARMTH_INTENSITY_MAX, 6);
    const struct {
        uint16_t id;
        uint32_t write;
        bool kept;
    } levels[] = {
        {SV_FAN_ALL_LEVEL, 7, true},         {SV_FAN_ALL_LEVEL, 11, false},   {SV_FAN_FACE_LEVEL, 10, true},
        {SV_FAN_FACE_LEVEL, 11, false},      {SV_FAN_BODY_LEVEL, 0, true},    {SV_FAN_BODY_LEVEL, 4294967295u, false},
        {SV_FAN_FEET_LEVEL, 11, false},      {SV_FAN_FEET_LEVEL, 4294967295u, false},
        {SV_FAN_FACE_LEVEL_PRESEL, 11, true},
        {SV_FACE_RED_INTENSITY, 10, true},   {SV_FACE_RED_INTENSITY, 11, false},
        {SV_FACE_RED_INTENSITY, 0, true},    {SV_FACE_RED_INTENSITY, 4294967295u, false},
        {SV_BODY_RED_INTENSITY, 8, true},    {SV_BODY_RED_INTENSITY, 9, false},
        {SV_FACE_WARMTH_INTENSITY, 10, true}, {SV_FACE_WARMTH_INTENSITY, 11, false},
        {SV_FACE_WARMTH_INTENSITY, 4294967295u, false},
        {SV_BODY_WARMTH_INTENSITY, 6, true}, {SV_BODY_WARMTH_INTENSITY, 7, false},
        {SV_BODY_WARMTH_INTENSITY, 4294967295u, false},
    };
    uint32_t id = 0;
    client_get_next_changed(&id, 0);  // tracking on
    for (const auto &c : levels) {
        SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.write));
        // Each case starts from 5, announced through the sim; the loop below drains that
        // announcement.
        sim_set_int(sim, c.id, 5);
        while (client_get_next_changed(&id, 0) == 1) {
        }
        ASSERT_EQ(client_set_int(c.id, c.write, ORIGIN_USER), 1);
        EXPECT_EQ(read_int(c.id), c.kept ? c.write : 5u);
        // Exactly one announcement of the id follows the write: a kept value announces its change
        // and a refused one is reported again as it was.
        ASSERT_EQ(client_get_next_changed(&id, 5000), 1);
        EXPECT_EQ(id, c.id);
    }
    const struct {
        uint16_t id;
        float write;
        bool kept;
    } times[] = {
        {SV_AQUA_AROMA_CYCLE_TIME, 0, true}, {SV_AQUA_AROMA_CYCLE_TIME, -30, false},
        {SV_AROMA_DURATION, 1.5f, true},     {SV_AROMA_DURATION, -0.5f, false},
    };
    for (const auto &c : times) {
        SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.write));
        // The float cases start from 2: a cycle time of 0 is kept, negative times are not.
        sim_set_float(sim, c.id, 2);
        ASSERT_EQ(client_set_float(c.id, c.write, ORIGIN_USER), 1);
        EXPECT_EQ(read_float(c.id), c.kept ? c.write : 2.0f);
    }
}

// A line of the wrong form answers its usage; a bad field is named.
TEST_F(Cabin, BadCabinLinesAreRefused)
{
    // A line of the wrong form answers its usage text and a bad field is named. The test compares
    // the exact text, so any change to a message must be made here too.
    const struct {
        const char *line;
        const char *answer;
    } cases[] = {
        {"session begin", "usage: session start|stop"},
        {"error 1", "usage: error TYPE USER [CAPTION[|MESSAGE]]"},
        {"error loud block", "bad type: loud"},
        {"error-clear now", "usage: error-clear"},
        {"log kernel 1 0 x", "usage: log system|user LEVEL TIME TEXT"},
        {"wifi Studio", "usage: wifi ESSID SIGNAL SECURITY [PASSPHRASE]"},
        {"wifi Studio\\q 80 0", "bad essid: Studio\\q"},
        {"wifi Studio 101 0", "bad signal (0 to 100): 101"},
        {"wifi Studio 80 wpa", "bad security: wpa"},
        {"wifi Studio 80 2 geheim\\q", "bad passphrase"},
        {"ballast 0 5 1.0", "bad tube or address"},
        {"ballast 1 128 1.0", "bad tube or address"},
        {"timing", "usage: timing KEY=N ...  (second=MS of one session second, pre=S session seconds of "
                   "pre-tanning;\n       sensor test scan join dali update restart: delays in ms; idle: ms without a "
                   "display's\n       activity until the user counts as inactive for video)"},
        {"timing second", "bad timing: second"},
        {"timing nap=5", "bad timing: nap=5"},
        {"condensate 2", "usage: condensate 0|1"},
        {"dali-level 1", "usage: dali-level TUBE ADDRESS"},
        {"audio", "usage: audio CMD  (sends a command byte to the audio helper)"},
        {"audio 256", "usage: audio CMD  (sends a command byte to the audio helper)"},
        {"audio 3", "no audio helper connected"},
    };
    for (const auto &c : cases) {
        std::string answer;
        EXPECT_EQ(sim_control(sim, c.line, &answer), 0) << c.line;
        EXPECT_EQ(answer, c.answer) << c.line;
    }
}

// ---- audio ------------------------------------------------------------------

// The stand-in reacts after its answer; the caller's next request on the
// same connection is served after the reaction.
struct AudioRequestCase {
    const char *name;
    // A plain function pointer; the captureless lambdas in the cases convert to it.
    int (*request)(uint32_t origin);
    std::vector<uint8_t> commands;
};

TEST_F(Cabin, DisplayRequestsBecomeAudioCommands)
{
    // A standby maximum of 10 lets the volume write of 7 be kept outside a session.
    control("set SV_STANDBY_VOLUME_MAX 10");
    const AudioRequestCase cases[] = {
        {"play", [](uint32_t origin) { return client_set_bool(SV_AUDIO_PLAYING, 1, origin); }, {1}},
        {"pause", [](uint32_t origin) { return client_set_bool(SV_AUDIO_PLAYING, 0, origin); }, {2}},
        {"source", [](uint32_t origin) { return client_set_int(SV_AUDIO_SOURCE, 18, origin); }, {10}},
        {"next", [](uint32_t origin) { return client_trigger_action(SV_AUDIO_NEXT_TRACK, origin); }, {3}},
        {"previous", [](uint32_t origin) { return client_trigger_action(SV_AUDIO_PREV_TRACK, origin); }, {4}},
        {"volume", [](uint32_t origin) { return client_set_int(SV_AUDIO_VOLUME, 7, origin); }, {8}},
        {"music added", [](uint32_t origin) { return client_set_string(SV_PLAYLIST_MUSIC_ADD, "a.mp3", origin); },
         {19}},
    };
    for (const AudioRequestCase &c : cases) {
        // Clearing the journal also empties the audio commands, so each check sees only its own
        // request.
        sim_journal_clear(sim);
        ASSERT_EQ(c.request(ORIGIN_USER), 1) << c.name;
        // Another request on the same connection is served after the reaction, so once it returns
        // the audio commands are recorded.
        read_int(SV_LANGUAGE);
        EXPECT_EQ(sim_audio_commands(sim), c.commands) << c.name;
        // The helper reports what it does with origin 2; that commands nothing.
        sim_journal_clear(sim);
        ASSERT_EQ(c.request(ORIGIN_AUDIO), 1) << c.name;
        read_int(SV_LANGUAGE);
        EXPECT_EQ(sim_audio_commands(sim), std::vector<uint8_t>()) << c.name;
    }
    // The volume level ends at 7, the volume the cases wrote.
    EXPECT_EQ(read_int(SV_AUDIO_VOLUME_LEVEL), 7u);
    sim_journal_clear(sim);
    ASSERT_EQ(client_set_bool(SV_AUDIO_PLAYING, 0, ORIGIN_USER), 1);
    read_int(SV_LANGUAGE);
    // The control line "journal" lists the pause command as "audio 2" among the requests.
    EXPECT_NE(control("journal").find("audio 2\n"), std::string::npos);
}

struct VolumeCase {
    const char *name;
    bool session;
    uint32_t written;
    uint32_t kept;
};

// The current maximum is the session's during one and the standby one
// otherwise; a volume beyond it or below 0 is refused and announced as it was.
TEST_F(Cabin, VolumeStaysWithinTheCurrentMaximum)
{
    control("set SV_STANDBY_VOLUME_MAX 10");
    control("set SV_MAX_VOLUME 20");
    // Outside a session the standby maximum of 10 applies, in one the maximum of 20. UINT32_MAX
    // reads as a value below 0 and is refused.
    const VolumeCase cases[] = {
        {"standby maximum", false, 10, 10}, {"above standby", false, 11, 10},
        {"session maximum", true, 20, 20},  {"above session", true, 21, 20},
        {"below 0", true, UINT32_MAX, 20},  {"0", false, 0, 0},
    };
    for (const VolumeCase &c : cases) {
        // Setting SV_TANNING through a control line switches which maximum applies, with no
        // session running.
        control(std::string("set SV_TANNING ") + (c.session ? "1" : "0"));
        notifications();
        sim_journal_clear(sim);
        ASSERT_EQ(client_set_int(SV_AUDIO_VOLUME, c.written, ORIGIN_USER), 1) << c.name;
        EXPECT_EQ(read_int(SV_AUDIO_VOLUME), c.kept) << c.name;
        // The volume is announced once, whether kept or refused.
        EXPECT_EQ(notifications().count(SV_AUDIO_VOLUME), 1u) << c.name;
        // Only a kept volume sends an audio command.
        EXPECT_EQ(sim_audio_commands(sim).size(), c.written == c.kept ? 1u : 0u) << c.name;
    }
}

struct PlaylistCase {
    const char *name;
    uint16_t command;
    const char *file;
    uint16_t list;
    const char *after;
};

TEST_F(Cabin, PlaylistEditsAreAnnouncedAndReloaded)
{
    // The lists are colon-separated file names. Adding a name already there, moving the first name
    // up or the last name down leaves the list as it was.
    const PlaylistCase cases[] = {
        {"music add", SV_PLAYLIST_MUSIC_ADD, "c.mp3", SV_PLAYLIST_MUSIC, "a.mp3:b.mp3:c.mp3"},
        {"music add twice", SV_PLAYLIST_MUSIC_ADD, "a.mp3", SV_PLAYLIST_MUSIC, "a.mp3:b.mp3"},
        {"music delete", SV_PLAYLIST_MUSIC_DELETE, "a.mp3", SV_PLAYLIST_MUSIC, "b.mp3"},
        {"music up", SV_PLAYLIST_MUSIC_MOVE_UP, "b.mp3", SV_PLAYLIST_MUSIC, "b.mp3:a.mp3"},
        {"music up first", SV_PLAYLIST_MUSIC_MOVE_UP, "a.mp3", SV_PLAYLIST_MUSIC, "a.mp3:b.mp3"},
        {"music down", SV_PLAYLIST_MUSIC_MOVE_DOWN, "a.mp3", SV_PLAYLIST_MUSIC, "b.mp3:a.mp3"},
        {"relax add", SV_PLAYLIST_RELAX_ADD, "c.mp3", SV_PLAYLIST_RELAX, "a.mp3:b.mp3:c.mp3"},
        {"relax delete", SV_PLAYLIST_RELAX_DELETE, "b.mp3", SV_PLAYLIST_RELAX, "a.mp3"},
        {"relax up", SV_PLAYLIST_RELAX_MOVE_UP, "b.mp3", SV_PLAYLIST_RELAX, "b.mp3:a.mp3"},
        {"relax down", SV_PLAYLIST_RELAX_MOVE_DOWN, "b.mp3", SV_PLAYLIST_RELAX, "a.mp3:b.mp3"},
    };
    for (const PlaylistCase &c : cases) {
        // Both lists are reset before every case, so each edit starts from "a.mp3:b.mp3".
        control("set SV_PLAYLIST_MUSIC a.mp3:b.mp3");
        control("set SV_PLAYLIST_RELAX a.mp3:b.mp3");
        notifications();
        sim_journal_clear(sim);
        ASSERT_EQ(client_set_string(c.command, c.file, ORIGIN_USER), 1) << c.name;
        // The list is read as a buffer and compared as text.
        std::vector<uint8_t> list = read_buffer(c.list);
        EXPECT_EQ(std::string(list.begin(), list.end()), c.after) << c.name;
        EXPECT_EQ(notifications().count(c.list), 1u) << c.name;
        // Each edit sends command 19 and announces the list, even when the list is unchanged.
        EXPECT_EQ(sim_audio_commands(sim), std::vector<uint8_t>{19}) << c.name;
    }
}

TEST_F(Cabin, BluetoothPeerLetGoAndDirectoryAnnouncedAgain)
{
    control("set SV_BLUETOOTH_PEER_PATH /org/bluez/hci0/dev_00");
    notifications();
    // A disconnect empties the peer path and announces it; the check below needs that
    // announcement.
    ASSERT_EQ(client_trigger_action(SV_BLUETOOTH_DISCONNECT, ORIGIN_USER), 1);
    EXPECT_EQ(read_string(SV_BLUETOOTH_PEER_PATH), "");
    ASSERT_EQ(client_trigger_action(SV_WEBRADIO_STATION_JSON_REFRESH, ORIGIN_USER), 1);
    // The set must hold exactly these two ids: the refresh announces the station list and nothing
    // else.
    EXPECT_EQ(notifications(), (std::set<uint32_t>{SV_BLUETOOTH_PEER_PATH, SV_WEBRADIO_STATION_JSON}));
}

}  // namespace
