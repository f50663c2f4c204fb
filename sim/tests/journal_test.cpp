// The journal: what it records of each request, and that service codes
// never appear in it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sim_test_support.h"

namespace {

using Journal = StandInTest;

TEST_F(Journal, AuthenticationCodesAreRedacted)
{
    std::string answer;
    // A control line, not a client request, so it does not enter the journal; only the two
    // authentications below do.
    ASSERT_EQ(sim_control(sim, "auth 9731 2", &answer), 1);
    EXPECT_EQ(client_authenticate("9731"), 2);
    // A wrong code is answered with level 0 and journalled like the right one.
    EXPECT_EQ(client_authenticate("1379"), 0);
    std::vector<SimRequest> journal = sim_journal(sim);
    ASSERT_EQ(journal.size(), 2u);
    for (const SimRequest &request : journal) {
        EXPECT_EQ(request.command, IPC_CMD_AUTHENTICATE);
        EXPECT_EQ(request.value, "***");
    }
    ASSERT_EQ(sim_control(sim, "journal", &answer), 1);
    EXPECT_EQ(answer.find("9731"), std::string::npos) << answer;
    EXPECT_EQ(answer.find("1379"), std::string::npos) << answer;
    EXPECT_NE(answer.find("value=***"), std::string::npos) << answer;
}

TEST_F(Journal, RecordsCommandIdOriginValueAndConnection)
{
    ASSERT_EQ(client_set_int(SV_LANGUAGE, 7, ORIGIN_DISPLAY), 1);
    // The newline is journalled in escaped form, as the expected rows show.
    ASSERT_EQ(client_set_string(SV_ERROR_TITLE, "a\nb", ORIGIN_AUDIO), 1);
    ASSERT_EQ(client_keepalive(SV_INNER_FRONTEND_KEEPALIVE, 30000, ORIGIN_USER), 1);
    uint32_t value;
    ASSERT_EQ(client_get_int(SV_LANGUAGE, &value), 1);
    client_close();
    // Waits until the closed connection's logout is recorded, so the next request opens connection
    // 2 instead of racing the first connection's end.
    ASSERT_EQ(sim_journal_wait(sim, IPC_CMD_LOGOUT, -1, 1, 5000), 1);
    EXPECT_EQ(client_get_int(9999, &value), 0);  // a new connection; refused requests are recorded too

    std::vector<SimRequest> journal = sim_journal(sim);
    ASSERT_EQ(journal.size(), 6u);
    const SimRequest expected[] = {
        {IPC_CMD_SET_INT, SV_LANGUAGE, ORIGIN_DISPLAY, "7", 1},
        {IPC_CMD_SET_STRING, SV_ERROR_TITLE, ORIGIN_AUDIO, "a\\nb", 1},
        {IPC_CMD_KEEPALIVE, SV_INNER_FRONTEND_KEEPALIVE, ORIGIN_USER, "30000", 1},
        {IPC_CMD_GET_INT, SV_LANGUAGE, 0, "", 1},
        {IPC_CMD_LOGOUT, 0, 0, "", 1},
        {IPC_CMD_GET_INT, 9999, 0, "", 2},
    };
    for (size_t i = 0; i < journal.size(); i++) {
        EXPECT_EQ(journal[i].command, expected[i].command) << i;
        EXPECT_EQ(journal[i].id, expected[i].id) << i;
        EXPECT_EQ(journal[i].origin, expected[i].origin) << i;
        EXPECT_EQ(journal[i].value, expected[i].value) << i;
        EXPECT_EQ(journal[i].client, expected[i].client) << i;
    }
    // Counting by command alone finds both gets; adding the id narrows it to the SV_LANGUAGE one.
    EXPECT_EQ(sim_journal_count(sim, IPC_CMD_GET_INT), 2);
    EXPECT_EQ(sim_journal_count(sim, IPC_CMD_GET_INT, SV_LANGUAGE), 1);

    std::string answer;
    ASSERT_EQ(sim_control(sim, "journal", &answer), 1);
    // The first line is the SET_INT request: the command shows in hex, while the id and origin
    // show as decimal numbers.
    EXPECT_EQ(answer.substr(0, answer.find('\n')), "client=1 command=0x21 id=225 origin=3 value=7");
    sim_journal_clear(sim);
    EXPECT_TRUE(sim_journal(sim).empty());
}

}  // namespace
