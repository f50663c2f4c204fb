// The real client library against the stand-in: every type, long strings and
// buffers, refusals, reactions, the transaction and service login.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>

#include "sim_test_support.h"

namespace {

class ThroughClient : public StandInTest {
protected:
    // The ids notified so far. The stand-in sends a request's notifications
    // before it reads the next request, so one more request brings them all.
    std::set<uint32_t> drain_notifications()
    {
        // The SV_LANGUAGE read is the one extra round trip; its answer can only arrive after the
        // notifications of every earlier request are already queued.
        uint32_t id;
        EXPECT_EQ(client_get_int(SV_LANGUAGE, &id), 1);
        std::set<uint32_t> ids;
        // With a timeout of 0 the call returns at once once the queue is empty, so the loop takes
        // only what is already there; the set keeps an id that was notified twice only once.
        while (client_get_next_changed(&id, 0) == 1)
            ids.insert(id);
        return ids;
    }
    // Waits for the notification of id; 1 when it came.
    int wait_for(uint32_t wanted)
    {
        uint32_t id;
        // Each wait lasts up to 5000 ms, and other ids that arrive meanwhile are consumed and
        // dropped; the first wait that ends without a notification returns 0.
        while (client_get_next_changed(&id, 5000) == 1)
            if (id == wanted)
                return 1;
        return 0;
    }
};

TEST_F(ThroughClient, EveryTypeReadsAndWrites)
{
    uint8_t flag = 0;
    ASSERT_EQ(client_set_bool(SV_ERROR_ACTIVE, 1, ORIGIN_USER), 1);
    ASSERT_EQ(client_get_bool(SV_ERROR_ACTIVE, &flag), 1);
    EXPECT_EQ(flag, 1);
    bool stored_flag = false;
    EXPECT_EQ(sim_get_bool(sim, SV_ERROR_ACTIVE, &stored_flag), 1);
    EXPECT_TRUE(stored_flag);

    uint32_t number = 0;
    // A value with its top bit set shows that all 32 bits survive unsigned.
    ASSERT_EQ(client_set_int(SV_LANGUAGE, 0xFEDCBA98u, ORIGIN_USER), 1);
    ASSERT_EQ(client_get_int(SV_LANGUAGE, &number), 1);
    EXPECT_EQ(number, 0xFEDCBA98u);

    uint64_t wide = 0;
    // Every byte of this value differs, so a 64-bit value cut to 32 bits or with its bytes swapped
    // would fail the check.
    ASSERT_EQ(client_set_long(SV_TOTAL_OPERATING_TIME, 0x123456789ABCDEF0ull, ORIGIN_DISPLAY), 1);
    ASSERT_EQ(client_get_long(SV_TOTAL_OPERATING_TIME, &wide), 1);
    EXPECT_EQ(wide, 0x123456789ABCDEF0ull);

    float seconds = 0;
    // 12.75 is exact in binary floating point, so an exact comparison is sound here.
    ASSERT_EQ(client_set_float(SV_AQUA_AROMA_CYCLE_TIME, 12.75f, ORIGIN_USER), 1);
    ASSERT_EQ(client_get_float(SV_AQUA_AROMA_CYCLE_TIME, &seconds), 1);
    EXPECT_EQ(seconds, 12.75f);

    char text[IPC_TEXT_SIZE];
    // capacity goes in as the buffer size and comes back as the length of the stored text, 12 for
    // "Lampe defekt", without the terminator.
    uint64_t capacity = sizeof(text);
    ASSERT_EQ(client_set_string(SV_ERROR_TITLE, "Lampe defekt", ORIGIN_USER), 1);
    ASSERT_EQ(client_get_string(SV_ERROR_TITLE, text, &capacity), 1);
    EXPECT_STREQ(text, "Lampe defekt");
    EXPECT_EQ(capacity, 12u);

    // The protocol's spare reads.
    uint8_t byte = 0;
    uint64_t first = 0, second = 0;
    // The byte read returns the stored bool, and both 64-bit variants return the long written
    // above.
    EXPECT_EQ(client_read_byte(SV_ERROR_ACTIVE, &byte), 1);
    EXPECT_EQ(byte, 1);
    EXPECT_EQ(client_read_u64_5b(SV_TOTAL_OPERATING_TIME, &first), 1);
    EXPECT_EQ(client_read_u64_5c(SV_TOTAL_OPERATING_TIME, &second), 1);
    EXPECT_EQ(first, 0x123456789ABCDEF0ull);
    EXPECT_EQ(second, 0x123456789ABCDEF0ull);
}

TEST_F(ThroughClient, LongStringAndBigBuffer)
{
    // The letters a to z repeat, so a copy that is cut or shifted shows up at once.
    std::string long_text(250, 'x');
    for (size_t i = 0; i < long_text.size(); i++)
        long_text[i] = (char)('a' + i % 26);
    ASSERT_EQ(sim_set_string(sim, SV_ERROR_MESSAGE, long_text), 1);
    char text[IPC_TEXT_SIZE];
    uint64_t capacity = sizeof(text);
    ASSERT_EQ(client_get_string(SV_ERROR_MESSAGE, text, &capacity), 1);
    // The copy keeps the first 199 characters, but capacity reports the full 250, so a caller can
    // tell that the text was cut.
    EXPECT_EQ(std::string(text), long_text.substr(0, 199));
    EXPECT_EQ(capacity, 250u);

    // A client's write carries only the first 199 bytes.
    ASSERT_EQ(client_set_string(SV_ERROR_TITLE, long_text.c_str(), ORIGIN_USER), 1);
    std::string stored;
    ASSERT_EQ(sim_get_string(sim, SV_ERROR_TITLE, &stored), 1);
    EXPECT_EQ(stored, long_text.substr(0, 199));

    std::vector<uint8_t> block(3000);
    for (size_t i = 0; i < block.size(); i++)
        block[i] = (uint8_t)(i * 7);
    ASSERT_EQ(client_set_buffer(SV_SYSLOG_MESSAGES, block.data(), block.size(), ORIGIN_AUDIO), 1);
    std::vector<uint8_t> held;
    ASSERT_EQ(sim_get_buffer(sim, SV_SYSLOG_MESSAGES, &held), 1);
    EXPECT_EQ(held, block);

    uint64_t size = 0;
    // A null buffer asks only for the size and copies nothing.
    ASSERT_EQ(client_get_buffer(SV_SYSLOG_MESSAGES, nullptr, &size), 1);
    EXPECT_EQ(size, 3000u);
    std::vector<uint8_t> read(size);
    ASSERT_EQ(client_get_buffer(SV_SYSLOG_MESSAGES, read.data(), &size), 1);
    EXPECT_EQ(read, block);

    // A null pointer with length 0 is accepted and empties the stored block.
    ASSERT_EQ(client_set_buffer(SV_SYSLOG_MESSAGES, nullptr, 0, ORIGIN_AUDIO), 1);
    ASSERT_EQ(sim_get_buffer(sim, SV_SYSLOG_MESSAGES, &held), 1);
    EXPECT_TRUE(held.empty());
}

TEST_F(ThroughClient, UnknownIdsAndOtherTypesAreRefused)
{
    uint32_t number = 42;
    uint8_t flag = 9;
    char text[8];
    uint64_t capacity = sizeof(text);
    // A bool id read as an int is refused like the unknown id 9999, and the output keeps its old
    // value, 42.
    EXPECT_EQ(client_get_int(SV_ERROR_ACTIVE, &number), 0);
    EXPECT_EQ(client_get_int(9999, &number), 0);
    EXPECT_EQ(number, 42u);
    EXPECT_EQ(client_get_bool(SV_LANGUAGE, &flag), 0);
    EXPECT_EQ(client_read_byte(SV_LANGUAGE, &flag), 0);
    EXPECT_EQ(client_set_bool(9999, 1, ORIGIN_USER), 0);
    EXPECT_EQ(client_set_string(SV_SYSLOG_MESSAGES, "x", ORIGIN_USER), 0);
    EXPECT_EQ(client_get_string(SV_SYSLOG_MESSAGES, text, &capacity), 0);
    EXPECT_EQ(client_set_buffer(SV_ERROR_TITLE, "abc", 3, ORIGIN_USER), 0);
    // A keepalive on a plain int id is refused, and so is an action on a keepalive id.
    EXPECT_EQ(client_keepalive(SV_LANGUAGE, 1000, ORIGIN_USER), 0);
    EXPECT_EQ(client_trigger_action(SV_OUTER_FRONTEND_KEEPALIVE, ORIGIN_USER), 0);
    EXPECT_EQ(client_trigger_action(SV_LANGUAGE, ORIGIN_USER), 0);
    // The stream is still in step after the refused buffer write.
    EXPECT_EQ(client_get_int(SV_LANGUAGE, &number), 1);
    EXPECT_EQ(number, 0u);
    std::string title;
    ASSERT_EQ(sim_get_string(sim, SV_ERROR_TITLE, &title), 1);
    // The empty title shows that the refused buffer write stored nothing.
    EXPECT_EQ(title, "");
}

TEST_F(ThroughClient, ReactionsFollowKeepalivesWritesAndActions)
{
    uint32_t id;
    client_get_next_changed(&id, 0);  // tracking on
    // Both reactions hang on the same keepalive, and once the panel's notification arrives both
    // values are expected to be set.
    sim_on_action(sim, SV_OUTER_FRONTEND_KEEPALIVE, SV_USER_INACTIVE_VIDEO, "1");
    sim_on_action(sim, SV_OUTER_FRONTEND_KEEPALIVE, SV_MAIN_PANEL_ACTIVE, "2");
    ASSERT_EQ(client_keepalive(SV_OUTER_FRONTEND_KEEPALIVE, 60000, ORIGIN_USER), 1);
    ASSERT_EQ(wait_for(SV_MAIN_PANEL_ACTIVE), 1);
    bool video = false;
    uint32_t panel = 0;
    EXPECT_EQ(sim_get_bool(sim, SV_USER_INACTIVE_VIDEO, &video), 1);
    EXPECT_TRUE(video);
    EXPECT_EQ(sim_get_int(sim, SV_MAIN_PANEL_ACTIVE, &panel), 1);
    EXPECT_EQ(panel, 2u);

    sim_on_action(sim, SV_ERROR_FEEDBACK, SV_ERROR_ACTIVE, "0");
    // The flag is set true first so that the reaction's "0" is a change that can be waited for.
    sim_set_bool(sim, SV_ERROR_ACTIVE, true, 0);
    // A plain int write fires the reactions registered on that id as well.
    ASSERT_EQ(client_set_int(SV_ERROR_FEEDBACK, 1, ORIGIN_USER), 1);
    ASSERT_EQ(wait_for(SV_ERROR_ACTIVE), 1);
    bool active = true;
    EXPECT_EQ(sim_get_bool(sim, SV_ERROR_ACTIVE, &active), 1);
    EXPECT_FALSE(active);

    const StatevalInfo *action = nullptr;
    // The first catalogue entry of type SV_TYPE_ACTION is used.
    for (int i = 0; i < STATEVAL_CATALOGUE_SIZE && !action; i++)
        if (STATEVAL_CATALOGUE[i].type == SV_TYPE_ACTION)
            action = &STATEVAL_CATALOGUE[i];
    if (!action)
        GTEST_SKIP() << "the catalogue holds no state action yet";
    sim_on_action(sim, action->id, SV_ERROR_TYPE, "7");
    ASSERT_EQ(client_trigger_action(action->id, ORIGIN_USER), 1);
    ASSERT_EQ(wait_for(SV_ERROR_TYPE), 1);
    uint32_t type = 0;
    EXPECT_EQ(sim_get_int(sim, SV_ERROR_TYPE, &type), 1);
    EXPECT_EQ(type, 7u);
}

struct RevertCase {
    // what names the case in the trace, logged_in says whether the code is entered before the
    // write, and reverted is the expected outcome.
    const char *what;
    bool logged_in;
    uint32_t origin;
    bool reverted;
};

// Only the service settings go back: origin 1 after an accepted code.
TEST_F(ThroughClient, RevertRestoresOnlyTheServiceSettings)
{
    const RevertCase cases[] = {
        {"customer before the login", false, ORIGIN_USER, false},
        {"audio helper", true, ORIGIN_AUDIO, false},
        {"display's own flags", true, ORIGIN_DISPLAY, false},
        {"service setting", true, ORIGIN_USER, true},
    };
    // The code "4711" grants level 3.
    sim_add_auth_code(sim, "4711", 3);
    uint32_t id;
    client_get_next_changed(&id, 0);  // tracking on
    for (const RevertCase &c : cases) {
        SCOPED_TRACE(c.what);
        sim_set_int(sim, SV_LANGUAGE, 1, 0);
        if (c.logged_in) {
            ASSERT_EQ(client_authenticate("4711"), 3);
        }
        ASSERT_EQ(client_set_int(SV_LANGUAGE, 2, c.origin), 1);
        ASSERT_EQ(client_logout(), 1);  // the menu may log out before it reverts
        // Draining first leaves only the revert's own notifications for the comparison below.
        drain_notifications();
        ASSERT_EQ(client_revert(), 1);
        EXPECT_EQ(drain_notifications(), c.reverted ? std::set<uint32_t>{SV_LANGUAGE} : std::set<uint32_t>{});
        uint32_t language = 0;
        ASSERT_EQ(client_get_int(SV_LANGUAGE, &language), 1);
        EXPECT_EQ(language, c.reverted ? 1u : 2u);
    }
}

TEST_F(ThroughClient, RevertGoesBackToTheValueBeforeTheFirstServiceWrite)
{
    sim_add_auth_code(sim, "4711", 2);
    ASSERT_EQ(client_set_string(SV_ERROR_TITLE, "before", ORIGIN_USER), 1);
    // The session starts after the write of "before", so that write is not recorded.
    ASSERT_EQ(client_authenticate("4711"), 2);
    ASSERT_EQ(client_set_string(SV_ERROR_TITLE, "first", ORIGIN_USER), 1);
    ASSERT_EQ(client_set_string(SV_ERROR_TITLE, "second", ORIGIN_USER), 1);
    ASSERT_EQ(client_set_int(SV_ERROR_TYPE, 0, ORIGIN_USER), 1);  // written, not changed
    // The revert restores the value from before the first service write, "before", and not
    // "first".
    ASSERT_EQ(client_revert(), 1);
    std::string title;
    ASSERT_EQ(sim_get_string(sim, SV_ERROR_TITLE, &title), 1);
    EXPECT_EQ(title, "before");

    // A commit keeps them; a revert after it has nothing to undo.
    ASSERT_EQ(client_set_string(SV_ERROR_TITLE, "kept", ORIGIN_USER), 1);
    ASSERT_EQ(client_commit(), 1);
    ASSERT_EQ(client_revert(), 1);
    ASSERT_EQ(sim_get_string(sim, SV_ERROR_TITLE, &title), 1);
    EXPECT_EQ(title, "kept");

    // centrald's own change to a pending id is what a revert keeps.
    ASSERT_EQ(client_set_string(SV_ERROR_TITLE, "pending", ORIGIN_USER), 1);
    ASSERT_EQ(sim_set_string(sim, SV_ERROR_TITLE, "centrald", 0), 1);
    ASSERT_EQ(client_revert(), 1);
    ASSERT_EQ(sim_get_string(sim, SV_ERROR_TITLE, &title), 1);
    EXPECT_EQ(title, "centrald");

    // A refused code starts no service session.
    ASSERT_EQ(client_logout(), 1);
    // "0000" is not in the code table, so the following write counts as a customer write.
    ASSERT_EQ(client_authenticate("0000"), 0);
    ASSERT_EQ(client_set_string(SV_ERROR_TITLE, "customer", ORIGIN_USER), 1);
    ASSERT_EQ(client_revert(), 1);
    ASSERT_EQ(sim_get_string(sim, SV_ERROR_TITLE, &title), 1);
    EXPECT_EQ(title, "customer");
}

TEST(ConfigReady, TurnsTrueAfterTheDelay)
{
    TempDir dir;
    std::string path = dir.path("s");
    setenv("VYR_SOCKPATH", path.c_str(), 1);
    const auto started = std::chrono::steady_clock::now();
    // The third argument delays SV_PILL_CONFIG_READY by 200.
    Sim *sim = sim_start(path.c_str(), nullptr, 200);
    ASSERT_NE(sim, nullptr);
    uint8_t ready = 1;
    uint32_t id = 0;
    // Nothing has changed yet, so this first call returns 0 and turns tracking on.
    EXPECT_EQ(client_get_next_changed(&id, 0), 0);  // tracking on
    ASSERT_EQ(client_get_bool(SV_PILL_CONFIG_READY, &ready), 1);
    // Only a read answered within the delay must see false, and only then is
    // the change still to come; on a busy machine the delay can run out first.
    if (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(200)) {
        EXPECT_EQ(ready, 0);
        // Other notifications are skipped until the one for SV_PILL_CONFIG_READY comes, each wait
        // lasting up to 5000 ms.
        while (id != SV_PILL_CONFIG_READY)
            ASSERT_EQ(client_get_next_changed(&id, 5000), 1);
    }
    // Then it turns true; after a late first read the change may still be on
    // its way or already past.
    for (int wait = 0; wait < 50; ++wait) {
        ASSERT_EQ(client_get_bool(SV_PILL_CONFIG_READY, &ready), 1);
        if (ready == 1)
            break;
        // The result is ignored, because the call serves only as a short wait.
        client_get_next_changed(&id, 100);
    }
    EXPECT_EQ(ready, 1);
    client_close();
    sim_stop(sim);

    // Without a delay it is true before the first client comes.
    sim = sim_start(path.c_str());
    ASSERT_NE(sim, nullptr);
    ASSERT_EQ(client_get_bool(SV_PILL_CONFIG_READY, &ready), 1);
    EXPECT_EQ(ready, 1);
    client_close();
    sim_stop(sim);
}

TEST(ConfigReady, StopDoesNotWaitForTheDelay)
{
    TempDir dir;
    // The delay of 60000 is far longer than the stop should take.
    Sim *sim = sim_start(dir.path("s").c_str(), nullptr, 60000);
    ASSERT_NE(sim, nullptr);
    sim_stop(sim);  // a hang here ends in ctest's time-out
}

TEST_F(ThroughClient, ServiceLoginLevelsComeFromTheCodeTable)
{
    // Before any code is added, both the empty code and "4711" are refused.
    EXPECT_EQ(client_authenticate(""), 0);  // no code is built in
    EXPECT_EQ(client_authenticate("4711"), 0);
    sim_add_auth_code(sim, "4711", 3);
    sim_add_auth_code(sim, "0815", 1);
    EXPECT_EQ(client_authenticate("4711"), 3);
    EXPECT_EQ(client_authenticate("0815"), 1);
    // A code with one digit more is refused, so a code must match in full.
    EXPECT_EQ(client_authenticate("47110"), 0);
    EXPECT_EQ(client_logout(), 1);
}

}  // namespace
